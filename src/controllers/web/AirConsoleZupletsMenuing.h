#pragma once

#include "controllers/phases/InputReceiver.h"
#include "controllers/web/AirConsoleServerState.h"

class AirConsoleMasterAccepter;

/// Passes on what the phones do in the menus. Only the master chooses.
class AirConsoleMainMenuInputReceiver final : public InputReceiver {
public:
    void OnOptionSelected(const DevicePtr& sender, const Json& data);
    void OnLevelSelected(const DevicePtr& sender, const Json& data);
    void OnBack(const DevicePtr& sender);
    void OnFirstZupletsIntroInput(const Json& data);
};

/// The phase of the main menu, the album and the choice of a level.
class AirConsoleZupletsMenuing final : public AirConsoleServerState {
public:
    static void Describe(Fields<AirConsoleZupletsMenuing>& fields);

    void OnMessage(const DevicePtr& sender, const Json& data) override;

private:
    Ref<AirConsoleMainMenuInputReceiver> inputReceiver;
    Ref<AirConsoleMasterAccepter> masterAccepter;
};
