/*
 * Passes the turning of the phones on to the hub during loading and drops messages with other ids.
 */
#include "controllers/web/AirConsoleLoading.h"

#include "controllers/ServerInputManager.h"
#include "controllers/protocol/JsonForm.h"

void AirConsoleLoadingInputReceiver::OnDancingGyroChanged(const DevicePtr& sender, const Json& data)
{
    // The record type is fixed here, so the wheel's id in the data has no say in which members are
    // read.
    hub().OnDancingGyroChangedEvent(sender, ReadJson<MsgEvtAccelGyroChanged>(data));
}

void AirConsoleLoading::Describe(Fields<AirConsoleLoading>& fields)
{
    fields.Inherit<ServerState>();
    fields.Add("loadingInputReceiver", &AirConsoleLoading::loadingInputReceiver);
}

void AirConsoleLoading::OnMessage(const DevicePtr& sender, const Json& data)
{
    // Dancing comes under the wheel's id, with the gyroscope's members.
    if (ReadMessageId(data) == MsgTypes::WheelSpun)
        loadingInputReceiver->OnDancingGyroChanged(sender, data);
}
