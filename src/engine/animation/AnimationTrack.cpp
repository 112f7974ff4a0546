/*
 * Parses one line of a clip into an address, a mode, a set of axes and either a sine wave or a
 * list of timed keys, and samples it at a given time. The property is read before the values,
 * because its mode decides a wave's default centre and the values may narrow its axes further.
 * Sampling yields four numbers, which are then folded into the caller's value axis by axis. The
 * functions that find held stretches predict the sampling to the bit, so a change to the blending
 * must be carried over to them.
 */
#include "engine/animation/AnimationTrack.h"

#include "engine/animation/Words.h"
#include "engine/data/Codecs.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace {

bool IsWave(const DataNode& keys)
{
    // A map without this entry is read as keys by time.
    return keys.isMap() && keys["wave"];
}

bool IsFlag(const DataNode& value)
{
    return value.isText() && (value.text() == "true" || value.text() == "false");
}

/// Six or eight hexadecimal digits count as a colour even when they could be a number.
bool IsColor(const DataNode& value)
{
    if (!value.isText())
        return false;
    const std::string& text = value.text();
    const bool isHex = text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    return (isHex && (text.size() == 6 || text.size() == 8)) || text.starts_with('#') || text == "white" ||
           text == "black" || text == "clear";
}

/// The easing that ends a phrase, if one does.
Easing TakeEasing(Words& words, Easing fallback, const DataNode& source)
{
    if (words.empty())
        return fallback;
    const std::string_view name = words.Take();
    const std::optional<Easing> easing = FindEasing(name);
    if (!easing)
        source.Fail(fmt::format("unknown easing '{}'", name));
    // Nothing may follow the easing, so a stray word is an error instead of being ignored.
    words.ExpectEnd();
    return *easing;
}

/// Cuts ".x" and the like off the end of a property.
AxisMask TakeAxis(std::string_view& property)
{
    // At least one character must stand before the dot, so ".x" alone is not cut.
    if (property.size() < 3 || property[property.size() - 2] != '.')
        return kAllAxes;
    const std::size_t letter = std::string_view("xyzwrgba").find(property.back());
    if (letter == std::string_view::npos)
        return kAllAxes;
    property.remove_suffix(2);
    // Colour letters share the bits of the vector's: "g" is at place 5, and 5 % 4 gives bit 1, the
    // same as "y". "Light.color.g" thus leaves "Light.color".
    return 1u << letter % 4;
}

/// Whether keys blend to the same bits wherever they are sampled. One key always does; more only when they are
/// equal, finite and hold no negative zero, which a blend between two of them would turn into a positive one.
template <class Keys>
bool IsHeld(const Keys& keys)
{
    if (keys.size() == 1)
        return true;
    const auto sameAsFirst = [&](const auto& key) {
        return std::ranges::equal(key.value, keys.front().value, [](float a, float b) {
            // Infinite values are refused because the difference of two equal infinities is NaN,
            // so a blend between them need not give the value back.
            return a == b && std::isfinite(a) && !(a == 0.0f && std::signbit(a));
        });
    };
    return std::ranges::all_of(keys, sameAsFirst);
}

/// The first time from which a step between keys at `from` and `to` seconds has reached the later key. Worked out
/// with the sample's own sums, so the rounding of a time just before the later key is as it will be then.
float StepEnd(float from, float to)
{
    // Must stay the same sum as in Sample, or the break could land one float away from the real
    // jump.
    const auto hasReached = [&](float seconds) { return Ease(Easing::Step, (seconds - from) / (to - from)) != 0.0f; };
    float before = to;
    // Goes back from the later key one float at a time. If it finds no unreached time within 64
    // steps, the result is `from`, and HoldsFrom then counts none of the step as held: that costs
    // some sampling but never shows a wrong value.
    for (int tries = 0; tries < 64 && before > from; ++tries) {
        before = std::nextafter(before, from);
        if (!hasReached(before))
            return std::nextafter(before, to);
    }
    return from;
}

AnimatedValue Uniform(float number)
{
    return {number, number, number, number};
}

}  // namespace

AnimationTrack::AnimationTrack(std::string_view name, const DataNode& keys, float clipLength, Easing clipEasing)
    : _source(keys)
{
    // The last slash ends the path: "Arm/Hand?/turn.x back" gives the path "Arm/Hand", marked
    // optional, and leaves "turn.x back" for the property and its easing.
    if (const std::size_t slash = name.rfind('/'); slash != std::string_view::npos) {
        _address.path = name.substr(0, slash);
        _address.optional = std::erase(_address.path, '?') > 0;
        name.remove_prefix(slash + 1);
    }
    Words words(name, keys);
    ReadProperty(words.Take());
    const Easing easing = TakeEasing(words, clipEasing, keys);
    if (IsWave(keys))
        ReadWave(keys, clipLength);
    else
        ReadKeys(keys, clipLength, easing);
    // A wave is never counted as constant, not even with an amplitude of zero.
    _isConstant = !_wave && IsHeld(_keys);
}

float AnimationTrack::StatedLength(const DataNode& keys)
{
    float length = 0.0f;
    // Lists are left out, since their keys are spread over a length that is not known yet. For the
    // same reason TakeTime is given 0 for the clip's length.
    if (keys.isMap() && !IsWave(keys))
        for (const auto& [time, value] : keys.entries())
            length = std::max(length, Words(time, value).TakeTime(0.0f));
    return length;
}

void AnimationTrack::ReadProperty(std::string_view property)
{
    using Kind = PropertyAddress::Kind;
    static constexpr std::tuple<std::string_view, Kind, Mode> kObjectProperties[] = {
        {"position", Kind::Position, Mode::Replace}, {"move", Kind::Position, Mode::Add},
        {"rotation", Kind::Rotation, Mode::Replace}, {"turn", Kind::Rotation, Mode::Add},
        {"scale", Kind::Scale, Mode::Replace},       {"grow", Kind::Scale, Mode::Multiply},
        {"active", Kind::Active, Mode::Replace}};

    // The axis is cut off first, so that "turn.x" is found in the table as "turn".
    _axes = TakeAxis(property);
    for (const auto& [name, kind, mode] : kObjectProperties) {
        if (name == property) {
            _address.kind = kind;
            _mode = mode;
            return;
        }
    }
    // Only the first dot divides, so any later one stays part of the field's name. The mode keeps
    // its default, so fields are replaced.
    const std::size_t dot = property.find('.');
    if (dot == std::string_view::npos) {
        _source.Fail(
            fmt::format("'{}' is not position, rotation, scale, move, turn, grow, active or a Class.field", property));
    }
    _address.kind = Kind::Field;
    _address.component = property.substr(0, dot);
    _address.field = property.substr(dot + 1);
}

void AnimationTrack::ReadWave(const DataNode& node, float clipLength)
{
    node.AllowOnly({"wave", "around", "cycles", "phase"});
    // The centre that leaves the property where it is when the wave passes through its middle: a
    // factor of 1, or an offset of 0.
    const AnimatedValue neutral = Uniform(_mode == Mode::Multiply ? 1.0f : 0.0f);
    // Cycles are stated per clip and kept per second: 2 cycles in a clip of 4 seconds make 0.5. A
    // whole number of cycles ends where it began, so a looping clip shows no jump.
    _wave = Wave{ReadValue(node["wave"]), node["around"] ? ReadValue(node["around"]) : neutral,
                 node.Get("cycles", 1.0f) / clipLength, node.Get("phase", 0.0f)};
}

void AnimationTrack::ReadKeys(const DataNode& node, float clipLength, Easing easing)
{
    const auto add = [this](float time, const DataNode& value, Easing keyEasing) {
        // Equal times are allowed and make a sudden jump from one key to the next. The order
        // matters because sampling searches the keys by halves.
        if (!_keys.empty() && time < _keys.back().time)
            value.Fail("keys must be in order of time");
        // A flag switches at its key, whatever easing was asked for, instead of passing through
        // fractions.
        _keys.push_back({time, ReadValue(value), IsFlag(value) ? Easing::Step : keyEasing});
    };

    if (node.isMap()) {
        for (const auto& [key, value] : node.entries()) {
            Words words(key, value);
            const float time = words.TakeTime(clipLength);
            add(time, value, TakeEasing(words, easing, value));
        }
    } else {
        const auto values = OneOrMany(node);
        // Three values over 2 seconds get the times 0, 1 and 2. The first is set apart because a
        // lone value would divide zero by zero.
        for (std::size_t i = 0; i < values.size(); ++i)
            add(i == 0 ? 0.0f : clipLength * (float(i) / float(values.size() - 1)), values[i], easing);
    }
    // Sampling counts on this: without any key it would read past the end of an empty list.
    if (_keys.empty())
        node.Fail("a track needs at least one key");
}

AnimatedValue AnimationTrack::ReadValue(const DataNode& node)
{
    // Flags and single numbers fill all four places, so "scale: 2" grows every axis alike and a
    // suffix such as ".y" finds its number in its own place.
    if (IsFlag(node))
        return Uniform(node.text() == "true" ? 1.0f : 0.0f);
    if (IsColor(node)) {
        const auto color = node.MakeText(node.text().substr(node.text().starts_with('#') ? 1 : 0)).As<Color>();
        return {color.r, color.g, color.b, color.a};
    }
    if (!node.isList())
        return Uniform(node.As<float>());

    const auto numbers = node.As<std::vector<float>>();
    AnimatedValue value{};
    if (numbers.size() < 2 || numbers.size() > value.size())
        node.Fail("expected two to four numbers");
    std::ranges::copy(numbers, value.begin());
    // Two numbers leave only the bits 0b0011. The mask is shared by the whole track, so its
    // shortest list decides for all keys, and an axis named in the property stays the limit.
    _axes &= (1u << numbers.size()) - 1;
    return value;
}

AnimatedValue AnimationTrack::Sample(float seconds) const
{
    AnimatedValue value;
    if (_wave) {
        // The phase counts in cycles: 0.25 starts the wave at its peak, the centre plus the full
        // amplitude.
        const float swing = std::sin(2.0f * kPi * (seconds * _wave->frequency + _wave->phase));
        for (std::size_t axis = 0; axis < value.size(); ++axis)
            value[axis] = _wave->centre[axis] + _wave->amplitude[axis] * swing;
        return value;
    }

    // Finds the first key later than `seconds`. A time exactly on a key therefore belongs to the
    // way that starts there, and of several keys at one time the last wins.
    const auto to = std::ranges::upper_bound(_keys, seconds, {}, &Key::time);
    if (to == _keys.begin())
        return to->value;
    const auto from = to - 1;
    if (to == _keys.end())
        return from->value;
    // The earlier key is at or before `seconds` and the later one after it, so the divisor is
    // above zero even where keys share a time. Halfway between keys at 1 and 3 seconds, Ease gets
    // 0.5 and the later key's easing.
    const float blend = Ease(to->easing, (seconds - from->time) / (to->time - from->time));
    for (std::size_t axis = 0; axis < value.size(); ++axis)
        value[axis] = LerpUnclamped(from->value[axis], to->value[axis], blend);
    return value;
}

void AnimationTrack::AddBreaks(std::vector<float>& breaks) const
{
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        breaks.push_back(_keys[i].time);
        // Rounding can make a step jump slightly before its later key, so the jump gets a break of
        // its own. Keys at the same time have no way between them.
        if (i > 0 && _keys[i].easing == Easing::Step && _keys[i - 1].time < _keys[i].time)
            breaks.push_back(StepEnd(_keys[i - 1].time, _keys[i].time));
    }
}

bool AnimationTrack::HoldsFrom(float seconds) const
{
    // A wave adds no breaks, so this answer keeps the whole clip from counting as held anywhere.
    if (_wave)
        return false;
    // Before the first key and from the last one on, a track shows that key.
    const auto to = std::ranges::upper_bound(_keys, seconds, {}, &Key::time);
    if (to == _keys.begin() || to == _keys.end())
        return true;
    const auto from = to - 1;
    // A step shows its earlier key until it has reached the later one, whatever the two are.
    if (to->easing == Easing::Step)
        return seconds < StepEnd(from->time, to->time);
    // Only the two keys around this time matter here, so a track that moves elsewhere can still
    // hold between two equal neighbours.
    return IsHeld(std::array{*from, *to});
}

void AnimationTrack::Apply(float seconds, AnimatedValue& value) const
{
    const AnimatedValue sample = Sample(seconds);
    for (std::size_t axis = 0; axis < value.size(); ++axis) {
        // Axes outside the mask keep what the caller or an earlier track put there.
        if (!(_axes & 1u << axis))
            continue;
        // Adding and multiplying build on what `value` already holds, so it must be filled
        // beforehand. With 2 in it and a sample of 0.5, the modes give 0.5, 2.5 and 1.
        switch (_mode) {
        case Mode::Replace: value[axis] = sample[axis]; break;
        case Mode::Add: value[axis] += sample[axis]; break;
        case Mode::Multiply: value[axis] *= sample[axis]; break;
        }
    }
}
