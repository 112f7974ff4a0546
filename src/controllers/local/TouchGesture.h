#pragma once

#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/scene/Routine.h"

/// Recognises swipes along one axis of the host's touch screen. All fingers share one state.
class TouchGesture {
public:
    struct GestureSettings {
        float minSwipeDist = 100;  // pixels
        float maxSwipeTime = 10;   // seconds
    };

    explicit TouchGesture(GestureSettings gestureSettings) : settings(gestureSettings) {}

    /// Watches for ever, so this object must outlive the routine. Positive is to the right, or upwards.
    Routine CheckSwipes(Callback<> onNegativeSwipe, Callback<> onPositiveSwipe, bool vertical);
    /// Counts one more frame of rest.
    bool isContinouslyStationary(int frames);
    bool isASwipe(const Touch& touch, bool vertical) const;

private:
    float Travel(const Touch& touch, bool vertical) const;
    void Begin(const Touch& touch);

    GestureSettings settings;
    double swipeStartTime = 0;
    bool couldBeSwipe = false;
    Vec2 startPos;
    int stationaryForFrames = 0;
    TouchPhase lastPhase = TouchPhase::Began;
};
