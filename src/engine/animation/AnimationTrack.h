#pragma once

#include "engine/animation/Easing.h"
#include "engine/data/DataNode.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

/// Up to four numbers: a float, a bool (0 or 1), a vector, Euler angles or a colour.
using AnimatedValue = std::array<float, 4>;

/// Which of a value's numbers are meant, one bit each.
using AxisMask = unsigned;
inline constexpr AxisMask kAllAxes = 0b1111;

/// What a track animates, relative to the animator's object.
struct PropertyAddress {
    enum class Kind { Position, Rotation, Scale, Active, Field };

    bool operator==(const PropertyAddress&) const = default;

    Kind kind = Kind::Position;
    std::string path;       // empty for the animator's own object
    std::string component;  // class name
    std::string field;
    bool optional = false;  // a missing object is no error
};

/// The keys of one property in one clip.
class AnimationTrack {
public:
    /// Reads a clip's line such as `Arm/turn.x back: [0, 90]`. Lists of keys are spread over the clip's length.
    AnimationTrack(std::string_view name, const DataNode& keys, float clipLength, Easing clipEasing);

    /// The time in seconds of the last key that states one.
    static float StatedLength(const DataNode& keys);

    /// Changes the axes of the value that this track animates.
    void Apply(float seconds, AnimatedValue& value) const;

    /// Gives the same at any time, to the bit.
    bool isConstant() const { return _isConstant; }
    /// Adds the times at which what the track gives may begin or cease to change.
    void AddBreaks(std::vector<float>& breaks) const;
    /// Whether the track gives the same, to the bit, from `seconds` up to its next break.
    bool HoldsFrom(float seconds) const;
    const PropertyAddress& address() const { return _address; }
    AxisMask axes() const { return _axes; }
    const DataNode& source() const { return _source; }

private:
    enum class Mode { Replace, Add, Multiply };

    struct Key {
        float time = 0.0f;
        AnimatedValue value{};
        Easing easing = Easing::Smooth;  // of the way to this key
    };

    struct Wave {
        AnimatedValue amplitude{};
        AnimatedValue centre{};
        float frequency = 1.0f;  // per second
        float phase = 0.0f;      // in cycles
    };

    void ReadProperty(std::string_view property);
    void ReadWave(const DataNode& node, float clipLength);
    void ReadKeys(const DataNode& node, float clipLength, Easing easing);
    AnimatedValue ReadValue(const DataNode& node);
    AnimatedValue Sample(float seconds) const;

    // What sampling reads comes first, so that a frame finds a track's in one line or two; the address and the
    // source, which only binding and reporting read, come after.
    AxisMask _axes = kAllAxes;
    Mode _mode = Mode::Replace;
    bool _isConstant = false;
    std::optional<Wave> _wave;
    std::vector<Key> _keys;
    PropertyAddress _address;
    DataNode _source;
};
