#pragma once

#include "controllers/protocol/InputMessages.h"
#include "controllers/protocol/WidgetType.h"
#include "traps/Platform.h"

class AudioClip;
class Character;
class DeviceConnection;
class Material;
class PlayerIndicator;

/// A piece of a level that one player works from a widget on the phone. It wears that player's colour and badge.
class Trap : public Platform {
public:
    /// One kind of feedback to input: an effect at each of some places, and a sound.
    struct TrapInputFx {
        enum class TintMode { ParticleSystemMaterial, ParticleSystemStartColor, NoTint };

        static void Describe(Fields<TrapInputFx>& fields);

        Ref<SceneObject> _launcher;  // the effect's template
        std::vector<Ref<SceneObject>> _transToLaunch;
        std::shared_ptr<AudioClip> _sfx;
        TintMode _tintMode = TintMode::ParticleSystemMaterial;
    };

    static constexpr int kNoControl = -1;

    static void Describe(Fields<Trap>& fields);

    /// An override calls this first.
    void OnCreate() override;

    /// What the trap adds to the velocity of a creature that stands on it.
    virtual Vec3 velocity(Character& character);
    /// One trap that answers false makes its whole control refuse a tap.
    virtual bool canChangeState() const { return true; }
    /// Asked at an OccupyAsk waypoint. It is the trap that may turn: true lets the creature pass.
    virtual bool shouldTurnArround() const { return false; }

    virtual void OnTapChanged(const MsgEvtTapChanged& /*data*/) {}
    virtual void OnWheelSpun(const MsgEvtWheelSpun& /*data*/) {}
    virtual void OnSpringManipulated(const MsgEvtSpringManipulated& /*data*/) {}
    virtual void OnAccelerometerMoved(const MsgEvtAccelGyroChanged& /*data*/) {}
    virtual void OnAccelerometerTurned(const MsgEvtAccelGyroTurned& /*data*/) {}
    virtual void OnAccelerometerAngularVelocityChangued(const MsgEvtAccelGyroAngularVelocityChanged& /*data*/) {}
    virtual void OnSwipeMoved(const MsgEvtSwipeMoved& /*data*/) {}

    /// May come more than once.
    virtual void OnLevelFinished() { KillAllInputEffects(); }
    virtual void ShowPlayerIndicators();
    virtual void HidePlayerIndicators();
    /// Launches whichever input effect suits the trap's state.
    virtual void LaunchInputEffect() {}
    virtual void OnDeviceDisconnected() { KillAllInputEffects(); }
    /// The trap has just been given its player's materials.
    virtual void OnMaterialSet() {}
    virtual void OnGamePaused() {}
    virtual void OnGameResumed() {}

    bool IsTrapEnabled() const { return trapEnabled; }
    void SetTrapEnabled(bool b) { trapEnabled = b; }

    /// An index without a launcher does nothing. `loop` applies to the sound.
    void LaunchInputEffect(int idx, bool loop);
    void KillInputEffect(int idx);
    void KillAllInputEffects();
    /// True from a launch until the kill, even once the effect has played out.
    bool IsInputFxLaunched(int idx) const;

    void CreatePlayerIndicator();
    void OnPlayerProfile(const std::shared_ptr<DeviceConnection>& deviceConnection);

    /// The trap that shares this one's indicator, if any.
    Ref<Trap> firstCombinedTrap() const { return _combinedTraps.empty() ? nullptr : _combinedTraps.front(); }
    /// The player who holds this trap's control; null when nobody does.
    std::shared_ptr<DeviceConnection> holder() const;

    /// Enabled traps with the same id form one control.
    int _controlId = 0;
    WidgetType _controlType = WidgetType::Unassigned;
    std::vector<TrapInputFx> _inputFxLaunchers;
    std::vector<Ref<Trap>> _combinedTraps;
    /// Where the badge floats; the trap itself when empty.
    Ref<SceneObject> playerIndicatorPosition;
    bool _launchSfx = true;
    std::shared_ptr<Material> inputEffectMaterial;

    /// The number by which phones and roles know its control. It differs from `_controlId` when the ids have gaps.
    int controlIndex = kNoControl;
    /// How many creatures ride it; their trap behaviours keep the count.
    int _numZuplets = 0;
    Ref<PlayerIndicator> playerIndicator;

private:
    /// Effects are pooled, so the object alone does not tell whether it is still the one that this trap launched.
    struct LaunchedEffect {
        Ref<SceneObject> effect;
        std::uint64_t launch = 0;

        bool isRunning() const;
    };

    bool HasLauncher(int idx) const;
    void LaunchEffects(const TrapInputFx& launcher, std::vector<LaunchedEffect>& launched);
    void Tint(SceneObject& effect, TrapInputFx::TintMode mode) const;
    std::shared_ptr<Material> ownerMaterial() const;

    bool trapEnabled = true;
    bool _launchFX = true;

    bool isSummingVelocities = false;
    std::vector<std::vector<LaunchedEffect>> _launchedInputFx;  // by launcher
};
