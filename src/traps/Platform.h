#pragma once

#include "engine/scene/Component.h"

enum class PlatformType {
    None,
    Path,
    Wheel,
    Spring,
    Elevator,
    Bridge,
    GyroPlatform,
    Tube,
    Door,
    TrapDoor,
    Arrow,
    Teleport,
    ConveyorBelt,
    ElasticBed,
    Void,
};

/// Anything that a creature can stand on. Its colliders are on this object or below it.
class Platform : public Component {
public:
    static void Describe(Fields<Platform>& fields) { fields.Add("_type", &Platform::_type); }

    PlatformType _type = PlatformType::None;
};
