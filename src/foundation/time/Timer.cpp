/*
 * Counts down by the frame delta, stops at zero and raises an event once, while caching its
 * formatted text.
 */
#include "foundation/time/Timer.h"

void Timer::Describe(Fields<Timer>& fields)
{
    fields.Add("time", &Timer::time);
    fields.Add("format", &Timer::format);
    fields.Add("counting", &Timer::counting);
}

void Timer::Reset(float seconds)
{
    time = seconds;
    counting = true;
}

std::string Timer::ToString() const
{
    // 59.2 seconds left rounds up to 60 and reads "1:00".
    const int seconds = std::max(CeilToInt(time), 0);
    // Shown every frame, and so written again only when the second changes.
    if (seconds == textSeconds && format == textFormat)
        return text;
    textSeconds = seconds;
    textFormat = format;
    switch (format) {
    case Format::MinAndSecs: text = fmt::format("{}:{:02}", seconds / 60, seconds % 60); break;
    case Format::OnlySecs: text = std::to_string(seconds); break;
    }
    return text;
}

void Timer::OnFrame()
{
    if (!counting)
        return;
    time -= Time::delta();
    if (time <= 0) {
        time = 0;
        // Stopped before the event, so a handler's Reset is not undone.
        counting = false;
        onTimeOutEvent();
    }
}
