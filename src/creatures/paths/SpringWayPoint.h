#pragma once

#include "creatures/paths/WayPoint.h"

/// The waypoint on a spring launcher, which only one creature at a time may head for.
class SpringWayPoint final : public WayPoint {
public:
    bool isActive(Ref<Character> asking) const override;

    void take(Ref<Character> holder) { character = holder; }
    void release() { character = nullptr; }

    /// Who has reserved it.
    Ref<Character> character;
};
