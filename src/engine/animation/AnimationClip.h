#pragma once

#include "engine/animation/AnimationTrack.h"
#include "engine/data/Asset.h"

/// A call that a clip makes as it passes a point in time.
struct AnimationEvent {
    float time = 0.0f;  // seconds
    std::string path;   // of the object that is called; empty for the animator's own
    std::string operation;
    DataNode argument;
    bool optional = false;  // it is no error when nothing has the operation
    DataNode source;
};

/// Keyframed properties and events over a fixed length of time. docs/animation.md has the format.
class AnimationClip final : public Asset {
public:
    void Read(const DataNode& node) override;

    /// Seconds; always above zero.
    float length() const { return _length; }
    bool loops() const { return _loops; }
    const std::vector<AnimationTrack>& tracks() const { return _tracks; }
    /// Every track holds one value, so the clip shows the same whatever its time.
    bool isStill() const { return _isStill; }
    /// In order of time.
    const std::vector<AnimationEvent>& events() const { return _events; }
    /// Whether the clip spends at least half of its length in stretches over which every track holds still, as
    /// between two keys alike.
    bool mayHold() const { return _holdsMostly; }
    /// A time at which the clip shows, to the bit, what it shows at `seconds`: the same for each time of a stretch over
    /// which it holds still, and `seconds` itself elsewhere.
    float HeldTime(float seconds) const;

private:
    void ReadLength(const DataNode& node);
    void ReadEvent(float time, const DataNode& node);
    void FindHeldStretches();

    float _length = 1.0f;
    bool _loops = false;
    bool _isStill = true;
    std::vector<AnimationTrack> _tracks;
    std::vector<AnimationEvent> _events;
    /// The times at which some track may begin or cease to change, in order, and for the stretch before each and the
    /// one after the last whether every track holds still over it. Empty when no stretch holds.
    std::vector<float> _breaks;
    std::vector<bool> _holds;
    bool _holdsMostly = false;
};
