/*
 * Passes its scale to the engine each frame, then adjusts it for the next one.
 */
#include "foundation/time/TimeScaler.h"

void TimeScaler::Describe(Fields<TimeScaler>& fields)
{
    fields.Add("_timeScale", &TimeScaler::_timeScale);
    fields.Add("_x2", &TimeScaler::_x2);
    fields.Add("defaultValue", &TimeScaler::defaultValue);
}

void TimeScaler::Pause()
{
    // Left on, double speed would lift the pause in OnFrame.
    _x2 = false;
    _timeScale = 0;
}

void TimeScaler::OnFrame()
{
    Time::SetScale(_timeScale);
    if (_x2 && _timeScale <= defaultValue)
        _timeScale = 2 * defaultValue;
    else if (!_x2 && _timeScale > defaultValue)
        _timeScale = defaultValue;
}
