#pragma once

#include "engine/scene/Component.h"

class TrapGyroHorizontal;

/// A volume at the end of a gyro platform, from which creatures jump to the nearest landing point.
class JumpBlockGyroPlattform final : public Component {
public:
    Ref<TrapGyroHorizontal> acPlatformController;
};
