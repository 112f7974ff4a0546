#pragma once

#include "traps/launchers/TrapLauncher.h"

#include <limits>

class RigidBody;
class TrapLauncherElasticBed;

/// How a creature came down onto an elastic bed.
struct ElasticBedInitialCharacterData {
    Ref<Character> character;
    Vec3 position;
    Vec3 velocity;
};

/// The volume over an elastic bed, which notes who falls in.
class ElasticBedPlattform final : public Component {
public:
    static void Describe(Fields<ElasticBedPlattform>& fields);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void RemoveCharacter(Ref<Character> character);

    /// Of those not yet thrown, in order of arrival.
    std::vector<ElasticBedInitialCharacterData> initialData;

private:
    Ref<TrapLauncherElasticBed> elasticBedTrap;
};

/// A trampoline. A shake of the phone throws creatures as high as they fell from; left to itself it gives a low bounce.
class TrapLauncherElasticBed final : public TrapLauncher {
public:
    using Trap::LaunchInputEffect;

    static void Describe(Fields<TrapLauncherElasticBed>& fields);

    void OnFrame() override;
    void OnAccelerometerAngularVelocityChangued(const MsgEvtAccelGyroAngularVelocityChanged& data) override;
    void LaunchInputEffect() override;

    /// Throws those that have fallen in since the last time: to the height of their fall, or else to the default one.
    void LaunchCharacter(bool calculateHeight);
    void AddCharacter(Ref<Character> character) { characters.Add(character); }
    void RemoveCharacter(Ref<Character> character);

private:
    void DropTheDead();
    bool isSpringingBack() const;
    void LetThroughSurface(const Character& character, bool through) const;

    Ref<ElasticBedPlattform> elasticBedPlattform;
    Ref<RigidBody> plattformBody;
    Ref<SceneObject> autoLaunchLimitTransform;  // rising past it, the surface throws by itself
    float sleepTime = 0.5f;                     // seconds between shakes
    float defaultHeight = 1;
    float feedbackSpeed = 40;  // of the surface's recoil

    double lastLaunch = -std::numeric_limits<double>::infinity();
};
