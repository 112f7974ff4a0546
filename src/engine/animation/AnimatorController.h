#pragma once

#include "engine/data/Asset.h"

class AnimationClip;
class AnimationTrack;
struct StateGraph;

/// A state machine with its clips, or an override set: another controller's machine with some clips replaced.
/// docs/animation.md has the format.
class AnimatorController final : public Asset {
public:
    using Clips = std::vector<std::shared_ptr<AnimationClip>>;

    void Read(const DataNode& node) override;

    const StateGraph& graph() const { return *_graph; }
    /// The clips that play, in order of the states.
    const Clips& clips() const { return _clips; }
    /// The same before any override.
    const Clips& sourceClips() const { return _sourceClips; }
    /// An override set over this controller, in which `replacement` plays for `source`, one of `sourceClips()`.
    std::shared_ptr<AnimatorController> WithOverride(const AnimationClip& source,
                                                     std::shared_ptr<AnimationClip> replacement) const;

    /// One track for each distinct property that the clips animate.
    const std::vector<const AnimationTrack*>& channels() const { return _channels; }
    /// For each track of a clip, its index in `channels()`.
    const std::vector<int>& ChannelsOfClip(int clip) const { return _channelsOfClips[clip]; }

private:
    void ReadOverrideSet(const DataNode& node);
    void CollectChannels();

    std::shared_ptr<const StateGraph> _graph;
    Clips _sourceClips;
    Clips _clips;
    std::vector<const AnimationTrack*> _channels;
    std::vector<std::vector<int>> _channelsOfClips;
};
