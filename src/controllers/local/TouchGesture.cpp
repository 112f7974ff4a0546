/*
 * Reads the touches once a frame in an endless routine and reports each swipe through one of two
 * callbacks. The start of a touch records place and time and opens a candidate; a long rest drops
 * it, and the end of a touch tests its travel and duration.
 */
#include "controllers/local/TouchGesture.h"

namespace {
constexpr int kLongestRest = 6;  // frames
}

Routine TouchGesture::CheckSwipes(Callback<> onNegativeSwipe, Callback<> onPositiveSwipe, bool vertical)
{
    while (true) {
        for (const Touch& touch : Input::touches()) {
            if (touch.phase == TouchPhase::Began) {
                Begin(touch);
            } else if (touch.phase == TouchPhase::Stationary && isContinouslyStationary(kLongestRest)) {
                couldBeSwipe = false;
            } else if (touch.phase == TouchPhase::Ended && isASwipe(touch, vertical)) {
                // Cleared before the callback, so that another finger lifted later does not report
                // the same swipe again.
                couldBeSwipe = false;
                (Travel(touch, vertical) > 0 ? onPositiveSwipe : onNegativeSwipe)();
            }
            // Set after the tests above, which need the phase of the previous touch read.
            lastPhase = touch.phase;
        }
        co_await NextFrame();
    }
}

bool TouchGesture::isContinouslyStationary(int frames)
{
    // A run starts at 1, so with a limit of 6 the seventh report of rest in a row drops the swipe.
    stationaryForFrames = lastPhase == TouchPhase::Stationary ? stationaryForFrames + 1 : 1;
    return stationaryForFrames > frames;
}

bool TouchGesture::isASwipe(const Touch& touch, bool vertical) const
{
    return couldBeSwipe && Time::now() - swipeStartTime < settings.maxSwipeTime &&
           std::abs(Travel(touch, vertical)) > settings.minSwipeDist;
}

float TouchGesture::Travel(const Touch& touch, bool vertical) const
{
    return vertical ? touch.position.y - startPos.y : touch.position.x - startPos.x;
}

void TouchGesture::Begin(const Touch& touch)
{
    couldBeSwipe = true;
    startPos = touch.position;
    swipeStartTime = Time::now();
    stationaryForFrames = 0;
}
