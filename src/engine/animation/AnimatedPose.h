#pragma once

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/LayerPlayer.h"

#include <span>
#include <vector>

/// Blends what an animator's layers are playing and writes it to the objects. A property is written only while a
/// clip animates it, and goes back to the value it had before when none does any more.
class AnimatedPose {
public:
    AnimatedPose(SceneObject& root, const AnimatorController& controller);

    void Apply(std::span<const LayerPlayer> players);
    /// Puts everything that is being animated back to rest.
    void Release();
    /// Reports every track of the controller that finds nothing to animate.
    void BindAll();

private:
    struct Channel {
        AnimatedProperty property;
        AnimatedValue rest{};
        AxisMask driven = 0;
        AxisMask wasDriven = 0;
        unsigned layers = 0;  // those whose mask lets them move it, one bit each
        bool failed = false;
    };

    struct LayerPose {
        std::vector<AnimatedValue> shown;
        std::vector<AnimatedValue> frozen;
        int interruptions = 0;
    };

    /// What the blend is made of this frame. The same as last frame's, it gives the same values again.
    void NoteInputs(std::span<const LayerPlayer> players);
    bool IsSettled() const;
    static float SecondsInto(const AnimationClip& clip, const LayerPlayer::Playback& playback);

    void Bind(int channel);
    bool IsInMask(const SceneObject& object, const StateGraph::Layer& layer) const;
    void Drive(int layer, int clip);
    void CaptureRest(int channel);
    void BlendLayer(int layer, const LayerPlayer& player);
    void Sample(int layer, const LayerPlayer& player, const LayerPlayer::Playback& playback,
                std::vector<AnimatedValue>& values) const;
    void Mix(std::vector<AnimatedValue>& values, const std::vector<AnimatedValue>& towards, float amount) const;
    void Write();

    SceneObject& _root;
    const AnimatorController& _controller;
    std::vector<Channel> _channels;
    std::vector<LayerPose> _layers;
    std::vector<AnimatedValue> _values;
    std::vector<AnimatedValue> _incoming;
    std::vector<float> _inputs;
    std::vector<float> _lastInputs;
    bool _hasLastInputs = false;
};
