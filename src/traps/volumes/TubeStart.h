#pragma once

#include "traps/CharacterList.h"
#include "traps/Platform.h"

class Animator;
class ParticleEmitter;
class StartExtent;
class WayPoint;

/// Where Zuplets come into a level.
class TubeStart final : public Platform {
public:
    static void Describe(Fields<TubeStart>& fields);

    void OnCreate() override;

    /// Shows whether more Zuplets are to come.
    void TurnOn();
    void TurnOff();

    /// The pipe's mouth. Zuplets appear at `spawnWP`, facing away from it.
    Ref<SceneObject> pipeTransform;
    Ref<WayPoint> spawnWP;
    int spawnOrder = 0;
    /// Somebody stands in the way, so nobody may spawn.
    bool bFreezeSpawn = false;

private:
    Ref<StartExtent> startExtent;
    std::vector<Ref<ParticleEmitter>> particleSystems;
    std::vector<Ref<Animator>> animators;
};

/// Holds back a start tube while any creature stands at its mouth.
class TubeStartTrigger final : public Component {
public:
    static void Describe(Fields<TubeStartTrigger>& fields);

    void OnActivate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void RemoveCharacter(Ref<Character> character);

private:
    void UpdateTube();

    Ref<TubeStart> startTube;
    CharacterList characters;
};
