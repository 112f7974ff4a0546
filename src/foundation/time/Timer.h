#pragma once

#include "engine/scene/Component.h"

/// A countdown in scaled time, such as the level's clock.
class Timer final : public Component {
public:
    enum class Format { MinAndSecs, OnlySecs };

    static void Describe(Fields<Timer>& fields);

    /// Starts counting down from `seconds`.
    void Reset(float seconds);
    void Pause() { counting = false; }
    void Resume() { counting = true; }
    bool IsCounting() const { return counting; }
    /// Rounded up, so that it shows zero only when the time is over.
    std::string ToString() const;

    void OnFrame() override;

    float time = 0;  // seconds left
    Event<> onTimeOutEvent;

private:
    Format format = Format::MinAndSecs;
    bool counting = false;
    // The last text given, and what it was made from.
    mutable std::string text;
    mutable int textSeconds = -1;
    mutable Format textFormat = Format::MinAndSecs;
};
