#pragma once

#include "controllers/protocol/InputMessages.h"
#include "engine/scene/Component.h"

#include <map>

class DeviceConnection;
class LevelCommon;
class PlayerColors;
class PlayerControl;
class Trap;

/// Groups a level's traps into controls, hands those to the players, and routes each phone's input to them.
class LevelControls final : public Component {
public:
    static void Describe(Fields<LevelControls>& fields);

    /// Creates the controls and starts listening to the phones.
    void Init();
    /// Hands the device up to `qty` of the controls that nobody holds yet.
    void TakeControls(DeviceConnection& deviceConnection, int qty);
    void CreatePlayerIndicators();
    void Pause();
    void EndLevel();
    void OnDestroyed() override { StopListening(); }

    /// False once the level is finishing.
    bool MustProcessInput() const;
    void OnTapChanged(const MsgEvtTapChanged& data);
    void OnWheelSpun(const MsgEvtWheelSpun& data);
    void OnSpringManipulated(const MsgEvtSpringManipulated& data);
    void OnAccelerometerMoved(const MsgEvtAccelGyroChanged& data);
    void OnAccelerometerTurned(const MsgEvtAccelGyroTurned& data);
    void OnAccelerometerAngularVelocityChanged(const MsgEvtAccelGyroAngularVelocityChanged& data);
    void OnShowPlayerIndicators(const std::shared_ptr<DeviceConnection>& deviceConnection, int controlID, bool bShow);

    Ref<LevelCommon> levelCommon;
    /// In order of control id. A control's place in here is its control index.
    std::vector<Ref<PlayerControl>> playerControls;

private:
    void CreateControls();
    void AddToControl(Trap& trap, Ref<PlayerControl>& control);
    void ApplyColors(PlayerControl& control, int playerIndex) const;
    void StopListening();
    template <class Record>
    void Route(void (PlayerControl::*handler)(const Record&), const Record& data) const;
    /// Empty when input for that control is to be dropped.
    Ref<PlayerControl> ControlFor(int controlIndex) const;

    std::shared_ptr<PlayerColors> _playerColors;
    std::map<int, Ref<PlayerControl>> playerControlsMap;  // those handed out, by control index
};
