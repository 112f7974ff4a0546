#pragma once

#include "traps/launchers/TrapLauncher.h"

class PositionInterpolator;
class RigidBody;

/// A spring's pad. It is pulled down by code, and a joint brings it back.
class SpringPlattform final : public Component {
public:
    static void Describe(Fields<SpringPlattform>& fields);

    void OnCreate() override;

    void startCompressing();
    /// From 0, where it was when the pull began, to 1 at the bottom.
    void compress(float displacement);
    void release();

private:
    Ref<RigidBody> body;
    Ref<SceneObject> bottomLimit;  // a sibling

    Ref<PositionInterpolator> positionInterpolator;
    Vec3 initialPosition;  // local
};

/// A pad that sinks as the player pulls the slider, and throws higher the further it was pulled.
class TrapLauncherSpring final : public TrapLauncher {
public:
    static void Describe(Fields<TrapLauncherSpring>& fields);

    void OnFrame() override { characters.Prune(); }
    void OnSpringManipulated(const MsgEvtSpringManipulated& data) override;
    void OnDeviceDisconnected() override;

    void CharacterEntered(Ref<Character> character) { characters.Add(character); }
    void CharacterExited(Ref<Character> character) { characters.Remove(character); }

private:
    void Load(float compression);
    void Release();

    float _decompressThreshold = 0.1f;  // a slider that goes back by more than this lets go
    Ref<SpringPlattform> springPlattform;

    bool _released = true;
};
