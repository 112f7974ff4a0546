#pragma once

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/LayerPlayer.h"

#include <cstdint>
#include <span>
#include <vector>

/// Blends what an animator's layers are playing and writes it to the objects. A property is written only while a
/// clip animates it, and goes back to the value it had before when none does any more.
class AnimatedPose {
public:
    AnimatedPose(SceneObject& root, const AnimatorController& controller);
    AnimatedPose(const AnimatedPose&) = delete;
    AnimatedPose& operator=(const AnimatedPose&) = delete;

    void Apply(std::span<const LayerPlayer> players);
    /// Puts everything that is being animated back to rest.
    void Release();
    /// Reports every track of the controller that finds nothing to animate.
    void BindAll();

private:
    /// What each frame reads of a channel, apart from its property, which only binding and writing need: the
    /// channels of an animator lie side by side in a few lines of memory.
    struct Channel {
        AnimatedValue rest{};
        AxisMask driven = 0;
        AxisMask wasDriven = 0;
        unsigned layers = 0;  // those whose mask lets them move it, one bit each
        bool failed = false;
        bool isRotation = false;
    };

    /// What a layer's share of the blend is made of. The same in every layer as last frame, it gives the same values.
    struct LayerInputs {
        float weight = 0.0f;
        int interruptions = 0;
        /// The current clip and the next. A still clip's time counts as 0, and a clip that holds still for a while
        /// has one time for all of that while.
        int clips[2] = {-1, -1};
        float seconds[2] = {};
        float fade = 0.0f;
    };

    struct LayerPose {
        std::span<AnimatedValue> shown;
        std::span<AnimatedValue> frozen;
        int interruptions = 0;
        LayerInputs inputs;
    };

    /// How much of this frame's blend is as last frame's.
    enum class Sameness { Nothing, Clips, Everything };

    /// Notes this frame's inputs, and tells how far they are last frame's.
    Sameness NoteInputs(std::span<const LayerPlayer> players, bool holdsOn);
    Sameness Compare(std::span<const LayerPlayer> players, bool holdsOn);
    static float SecondsInto(const LayerPlayer::Playback& playback);

    void Bind(int channel);
    bool IsInMask(const SceneObject& object, const StateGraph::Layer& layer) const;
    void Drive(int layer, int clip);
    void CaptureRest(int channel);
    void BlendLayer(int layer, const LayerPlayer& player);
    void Sample(int layer, int clip, float seconds, std::span<AnimatedValue> values) const;
    void Mix(std::span<AnimatedValue> values, std::span<const AnimatedValue> towards, float amount) const;
    void Write();

    /// Calls `each` with every active channel, in order.
    template <class Each>
    void ForActive(Each each) const;
    void MarkActive(int channel);

    SceneObject& _root;
    const AnimatorController& _controller;
    std::vector<Channel> _channels;
    std::vector<AnimatedProperty> _properties;
    std::vector<LayerPose> _layers;
    /// The blend, the clip faded to, and each layer's shown and frozen pose, one after the other in one block.
    std::vector<AnimatedValue> _storage;
    std::span<AnimatedValue> _values;
    std::span<AnimatedValue> _incoming;
    bool _hasLastInputs = false;
    bool _heldOn = false;  // a layer faded from a frozen pose last frame
    /// How many things had been retired when every part that is bound last was; a lost part is bound anew.
    std::uint64_t _boundSince = ~std::uint64_t(0);
    /// The channels that are driven or were last frame, one bit each: those of a creature that play at any time are
    /// a few of the dozens that its clips animate, and only they are blended and written. The others' values are
    /// taken afresh once one is driven again. An animator with more channels than bits goes through all of them.
    std::uint64_t _active = 0;
    bool _hasManyChannels = false;
};
