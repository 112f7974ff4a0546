#pragma once

#include "engine/scene/Component.h"

class TrapGyroHorizontal;

/// A volume at the end of a gyro platform, from which creatures jump to the nearest landing point. With none in reach
/// they hop off all the same. Its forward points away from the platform.
class JumpBlockGyroPlattform final : public Component {
public:
    static void Describe(Fields<JumpBlockGyroPlattform>& fields);

    void OnTriggerEnter(Collider& other) override;

private:
    Ref<SceneObject> LandingPointInReach(Vec3 from) const;

    Ref<TrapGyroHorizontal> acPlatformController;
    float minDistance = 0;  // the longest jump
    float jumpingTime = 1;  // seconds
};
