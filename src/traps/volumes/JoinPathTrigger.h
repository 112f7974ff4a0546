#pragma once

#include "engine/scene/Component.h"

class Character;
class WayPoint;

/// A volume that tells a creature falling through it which path to take once it walks again.
class JoinPathTrigger final : public Component {
public:
    static void Describe(Fields<JoinPathTrigger>& fields);

    void OnTriggerEnter(Collider& other) override;

    /// Negative when, seen from `refPos`, `wp1` lies nearer the creature's heading than `wp2`; 0 for a tie.
    static int MinorAngleWithForwardComparer(const Character& character, Vec3 refPos, const WayPoint& wp1,
                                             const WayPoint& wp2);

private:
    Routine CoJoinPath(Ref<Character> character);
    void JoinPath(Character& character) const;

    std::vector<Ref<WayPoint>> candidateWaypoints;
};
