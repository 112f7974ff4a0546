/*
 * Loads a controller from its own state graph or as an override set, which shares the base's graph
 * and swaps clips slot by slot. `_sourceClips` and `_clips` run parallel, so an index means the
 * same slot in both. Whatever changes `_clips` must end in CollectChannels, whose tables point at
 * tracks inside those clips.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateGraphReader.h"

#include <fmt/core.h>

void AnimatorController::Read(const DataNode& node)
{
    if (node["base"]) {
        ReadOverrideSet(node);
    } else {
        _sourceClips.clear();
        _graph = std::make_shared<StateGraph>(ReadStateGraph(node, _sourceClips));
        _clips = _sourceClips;
    }
    CollectChannels();
}

void AnimatorController::ReadOverrideSet(const DataNode& node)
{
    node.AllowOnly({"base", "overrides"});
    const auto base = node["base"].As<std::shared_ptr<AnimatorController>>();
    if (!base || !base->_graph)
        node.Fail("an override set needs a base controller other than itself");
    // The base may itself be an override set: its replacements carry over, while the names below
    // still refer to the source clips.
    _graph = base->_graph;
    _sourceClips = base->_sourceClips;
    _clips = base->_clips;

    for (const auto& entry : node["overrides"].entries()) {
        const auto source = std::ranges::find(_sourceClips, entry.key, &AnimationClip::name);
        if (source == _sourceClips.end())
            entry.value.Fail(fmt::format("the base controller has no clip '{}'", entry.key));
        _clips[source - _sourceClips.begin()] = ReadClip(entry.value, entry.key);
    }
}

std::shared_ptr<AnimatorController> AnimatorController::WithOverride(const AnimationClip& source,
                                                                     std::shared_ptr<AnimationClip> replacement) const
{
    auto set = std::make_shared<AnimatorController>(*this);
    // Goes through all slots, as one clip may fill several. A null replacement restores the source
    // clip.
    for (std::size_t i = 0; i < _sourceClips.size(); ++i)
        if (_sourceClips[i].get() == &source)
            set->_clips[i] = replacement ? replacement : _sourceClips[i];
    set->CollectChannels();
    return set;
}

void AnimatorController::CollectChannels()
{
    _channels.clear();
    _channelsOfClips.clear();
    for (const auto& clip : _clips) {
        std::vector<int>& indices = _channelsOfClips.emplace_back();
        for (const AnimationTrack& track : clip->tracks()) {
            const auto known = std::ranges::find(_channels, track.address(), &AnimationTrack::address);
            // For a new track this is the index that push_back is about to give it, so it has to
            // be taken first.
            indices.push_back(static_cast<int>(known - _channels.begin()));
            if (known == _channels.end())
                _channels.push_back(&track);
        }
    }
}
