#pragma once

#include <cstdint>

/// The kind of widget on the phone that works a control.
enum class WidgetType : std::int16_t {
    Unassigned,
    Slide,
    Tap,
    Spin,
    Gyroscope,
    AccelBall,
    AccelHorizon,
    SwipeDirection
};
