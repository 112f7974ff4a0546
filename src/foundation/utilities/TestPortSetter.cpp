/*
 * Stores the port number and host address for network discovery in the preferences, either as
 * given or by this device's place in a list.
 */
#include "foundation/utilities/TestPortSetter.h"

#include "engine/device/DeviceInfo.h"
#include "engine/device/Preferences.h"

namespace {

constexpr int kStrangerProfile = 9;

}

void TestPortSetter::Describe(Fields<TestPortSetter>& fields)
{
    fields.Add("_developerDevices", &TestPortSetter::_developerDevices);
    fields.Operation("SetPort", &TestPortSetter::SetPort);
    fields.Operation("SetAutoPort", &TestPortSetter::SetAutoPort);
}

// SetPort comes through here with an empty address, so it also overwrites a stored host.
void TestPortSetter::setHostPort(const std::string& hostIP, int nPort)
{
    Preferences::SetInt("BroadcastPort", nPort);
    Preferences::SetString("BroadCastHostIP", hostIP);
}

void TestPortSetter::SetAutoPort()
{
    // The third device in the list gets 2, and one that isn't listed gets 9. The stored host
    // address stays as it was.
    const auto device = std::ranges::find(_developerDevices, DeviceInfo::uniqueId());
    const bool isKnown = device != _developerDevices.end();
    Preferences::SetInt("BroadcastPort", isKnown ? int(device - _developerDevices.begin()) : kStrangerProfile);
}
