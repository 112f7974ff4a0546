#pragma once

#include "engine/scene/Component.h"
#include "foundation/helpers/HAnimationCurve.h"

/// Takes a value of its object to a target over a fixed scaled time, along an easing curve. A subclass says where the
/// value lives and how two of them blend.
template <class T>
class Interpolator : public Component {
public:
    static void Describe(Fields<Interpolator>& fields)
    {
        fields.Add("_interpolationTime", &Interpolator::_interpolationTime);
        fields.Add("_curve", &Interpolator::_curve);
    }

    bool interpolating() const { return _interpolating; }
    /// 1 or more once the time is over.
    float progress() const { return _interpolationTime > 0 ? _timer / _interpolationTime : 1.0f; }

    /// Starts from the current value, also while another interpolation runs.
    virtual void InterpolateTo(T target)
    {
        _srcValue = GetSrc();
        _targetValue = target;
        _timer = 0;
        _interpolating = true;
    }

    virtual void CompleteCurrentInterpolation()
    {
        Lerp(_srcValue, _targetValue, 1);
        Finish();
    }

    /// Leaves the value where it is, and raises nothing.
    void CancelInterpolation() { _interpolating = false; }
    void Pause(bool how) { _paused = how; }

    void UpdateDelta(float delta)
    {
        if (!_interpolating || _paused)
            return;
        _timer += delta;
        if (_interpolationTime <= _timer)
            CompleteCurrentInterpolation();
        else
            Lerp(_srcValue, _targetValue, progress());
    }

    virtual T GetSrc() const = 0;
    /// Applies the blend for a progress of 0 to 1, which has not been through the curve yet.
    virtual void Lerp(T src, T dst, float lerp) = 0;

    void OnBegin() override
    {
        // A move may have been asked for before the first frame.
        if (!_interpolating)
            _targetValue = GetSrc();
    }

    void OnFrame() override { UpdateDelta(Time::delta()); }

    float _interpolationTime = 0.5f;  // seconds
    Curve _curve = HAnimationCurve::Linear01();
    /// A handler may start the next interpolation.
    Event<> onInterpolationFinishedEvent;

protected:
    void Finish()
    {
        _interpolating = false;
        onInterpolationFinishedEvent();
    }

    T _srcValue{};
    T _targetValue{};

private:
    float _timer = 0;
    bool _interpolating = false;
    bool _paused = false;
};
