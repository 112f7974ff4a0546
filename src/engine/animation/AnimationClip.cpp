/*
 * Reads a clip's data into tracks, timed events and a table of the stretches in which no track
 * changes. The length is settled first, because the times of keys and events are worked out
 * against it, and the table is built once the tracks exist. At play time a moment is looked up in
 * that table, so that all moments of a held stretch come down to one.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/Words.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool IsTrack(std::string_view key)
{
    // Any other key is taken for a track, so a misspelt "lenght" fails later as an unknown
    // property.
    return key != "length" && key != "loop" && key != "ease" && key != "events";
}

Easing ReadEasing(const DataNode& node)
{
    const std::optional<Easing> easing = node ? FindEasing(node.text()) : Easing::Smooth;
    if (!easing)
        node.Fail(fmt::format("unknown easing '{}'", node.text()));
    return *easing;
}

/// The time of the last key or event that is given in seconds.
float StatedLength(const DataNode& clip)
{
    float length = 0.0f;
    for (const auto& [key, value] : clip.entries())
        if (IsTrack(key) || key == "events")
            length = std::max(length, AnimationTrack::StatedLength(value));
    return length;
}

}  // namespace

void AnimationClip::Read(const DataNode& node)
{
    ReadLength(node);

    const Easing easing = ReadEasing(node["ease"]);
    _tracks.clear();
    for (const auto& [key, value] : node.entries())
        if (IsTrack(key))
            _tracks.emplace_back(key, value, _length, easing);
    // Also true of a clip without tracks, such as one that only fires events.
    _isStill = std::ranges::all_of(_tracks, &AnimationTrack::isConstant);
    FindHeldStretches();

    _events.clear();
    for (const auto& [key, calls] : node["events"].entries()) {
        Words words(key, calls);
        const float time = words.TakeTime(_length);
        words.ExpectEnd();
        // An event exactly at the end is allowed.
        if (time < 0.0f || time > _length)
            calls.Fail("the event lies outside its clip");
        for (const DataNode& call : OneOrMany(calls))
            ReadEvent(time, call);
    }
    // Stable, so that events at the same time keep the order in which they were written.
    std::ranges::stable_sort(_events, {}, &AnimationEvent::time);
}

void AnimationClip::FindHeldStretches()
{
    _breaks.clear();
    _holds.clear();
    for (const AnimationTrack& track : _tracks)
        track.AddBreaks(_breaks);
    std::ranges::sort(_breaks);
    _breaks.erase(std::ranges::unique(_breaks).begin(), _breaks.end());
    // Each stretch lies between two breaks of every track, so one time tells for all of it.
    for (std::size_t i = 0; i <= _breaks.size(); ++i) {
        // Breaks at 1 and 2 make three stretches: before 1, from 1 up to 2, and from 2 on. No
        // break opens the first, hence the infinity.
        const float from = i == 0 ? -std::numeric_limits<float>::infinity() : _breaks[i - 1];
        _holds.push_back(std::ranges::all_of(_tracks, [&](const auto& track) { return track.HoldsFrom(from); }));
    }
    // With both lists empty, HeldTime gives back its argument at once.
    if (std::ranges::none_of(_holds, std::identity())) {
        _breaks.clear();
        _holds.clear();
    }
    // Looking a time up costs a little every frame, and a visit to the clip: worth it only for a clip that spends
    // much of its time held, as a face that blinks now and then does.
    float held = 0.0f;
    for (std::size_t i = 0; i < _holds.size(); ++i) {
        // Only the part between 0 and the clip's length counts, as the outer stretches have no end
        // of their own. In a clip of 4 seconds that moves only from 3 to 3.2, 3.8 seconds are
        // held, well over the 2 needed.
        const float from = i == 0 ? 0.0f : std::max(_breaks[i - 1], 0.0f);
        const float until = i == _breaks.size() ? _length : std::min(_breaks[i], _length);
        if (_holds[i] && until > from)
            held += until - from;
    }
    _holdsMostly = held >= 0.5f * _length;
}

float AnimationClip::HeldTime(float seconds) const
{
    // A NaN compares false with every break and would pass for a time after the last one.
    if (_breaks.empty() || std::isnan(seconds))
        return seconds;
    // The number of breaks at or before `seconds` is the index of its stretch. With breaks at 1
    // and 2, both 1 and 1.5 give stretch 1, whose time is 1 if it is held.
    const auto stretch = std::ranges::upper_bound(_breaks, seconds) - _breaks.begin();
    if (!_holds[stretch])
        return seconds;
    return stretch == 0 ? -std::numeric_limits<float>::infinity() : _breaks[stretch - 1];
}

void AnimationClip::ReadLength(const DataNode& node)
{
    const DataNode loop = node["loop"];
    _loops = loop && loop.text() != "false";
    // "loop: 2" both loops the clip and sets its length, while "loop: true" leaves the length to
    // its own key.
    const DataNode length = _loops && loop.text() != "true" ? loop : node["length"];
    if (length) {
        _length = length.As<float>();
        // Written as a negation so that NaN is refused too.
        if (!(_length > 0.0f))
            length.Fail("a clip's length must be above zero");
    } else if (const float stated = StatedLength(node); stated > 0.0f) {
        _length = stated;
    }
}

void AnimationClip::ReadEvent(float time, const DataNode& node)
{
    AnimationEvent event{.time = time, .source = node};
    if (node.isMap()) {
        if (node.entries().size() != 1)
            node.Fail("expected one operation with its argument");
        event.operation = node.entries().front().key;
        event.argument = node.entries().front().value;
    } else {
        Words words(node.text(), node);
        event.operation = words.Take();
        if (!words.empty())
            event.argument = node.MakeText(std::string(words.remainder()));
    }
    // The mark goes before the split, so "Arm/Hand/Play?" becomes an optional "Play" on the path
    // "Arm/Hand".
    event.optional = std::erase(event.operation, '?') > 0;
    if (const std::size_t slash = event.operation.rfind('/'); slash != std::string::npos) {
        event.path = event.operation.substr(0, slash);
        event.operation.erase(0, slash + 1);
    }
    _events.push_back(std::move(event));
}
