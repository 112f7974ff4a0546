#pragma once

#include "controllers/DeviceConnection.h"
#include "engine/scene/Component.h"

class ConnectedPlayerData;
class UiText;

/// The row of little cards at the edge of the television that shows who is connected, in every scene.
class AirConsoleBar final : public Component {
public:
    static inline Ref<AirConsoleBar> instance;

    static void Describe(Fields<AirConsoleBar>& fields);

    void OnCreate() override;
    void OnBegin() override;
    void OnFrame() override;

    const std::string& code() const { return joinCode; }
    void SetCode(std::string code);

private:
    void OnDeviceInfo(const DevicePtr& device);
    void OnDeviceDisconnected(const DevicePtr& device);
    void OnPlayerProfile(const DevicePtr& device);
    /// Empty when there is none for that seat.
    Ref<ConnectedPlayerData> CardOf(int playerIndex) const;

    std::vector<Ref<ConnectedPlayerData>> connectedPlayerDatas;  // by seat
    Ref<UiText> codeUI;
    Ref<UiText> console;
    std::string joinCode;
};
