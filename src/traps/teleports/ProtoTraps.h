#pragma once

#include "engine/input/KeyCode.h"
#include "traps/Trap.h"

class MeshRenderer;
class ParticleEmitter;

/// For sketching levels: Zuplets stop and dance here while a key of the host is held.
class ProtoStopTrap final : public Trap {
public:
    static void Describe(Fields<ProtoStopTrap>& fields);

    void OnBegin() override;
    void OnFrame() override;

private:
    void SetStopping(bool stopping);

    Ref<SceneObject> danceTrigger, moveTrigger;
    KeyCode trapKey = KeyCode::D;

    Ref<MeshRenderer> meshRenderer;
};

/// For sketching levels: a single cabin, from which a tap sends the last creature in to a fixed point.
class ProtoTeleportTrap final : public Trap {
public:
    static void Describe(Fields<ProtoTeleportTrap>& fields);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnTapChanged(const MsgEvtTapChanged& data) override;

private:
    Routine CoTeleport(Ref<Character> character);

    Ref<SceneObject> teleportTarget;
    float teleportTime = 0.25f;  // seconds of waiting, before the move and again after it
    Ref<MeshRenderer> mesh;
    Ref<ParticleEmitter> particles;

    Ref<Character> characterToTeleport;
};
