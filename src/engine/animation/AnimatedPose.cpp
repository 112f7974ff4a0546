#include "engine/animation/AnimatedPose.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Retirements.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

AnimatedPose::AnimatedPose(SceneObject& root, const AnimatorController& controller)
    : _root(root), _controller(controller), _channels(controller.channels().size()), _properties(_channels.size()),
      _layers(controller.graph().layers.size()), _storage(_channels.size() * (2 + 2 * _layers.size())),
      _hasManyChannels(_channels.size() > 64)
{
    auto next = [this, taken = std::size_t(0)]() mutable {
        const auto part = std::span(_storage).subspan(taken, _channels.size());
        taken += _channels.size();
        return part;
    };
    _values = next();
    _incoming = next();
    for (LayerPose& layer : _layers) {
        layer.shown = next();
        layer.frozen = next();
    }
}

void AnimatedPose::Apply(std::span<const LayerPlayer> players)
{
    // A frozen pose may hold any property that was animated before, so none is let go while one is faded from.
    const bool holdsOn = std::ranges::any_of(players, [](const auto& player) { return player.interruptions() > 0; });
    const Sameness sameness = Compare(players, holdsOn);
    // Half the poses in a level are the ones of the frame before: a clip that holds still or has ended, an animator
    // whose time stands. Only the writing is left to do then, since the game may have moved a part meanwhile.
    if (sameness == Sameness::Everything) {
        ForActive([this](int i) {
            Channel& channel = _channels[i];
            if ((channel.wasDriven = channel.driven) == 0)
                _active &= ~(std::uint64_t(1) << i);
        });
        Write();
        return;
    }

    // The same clips as last frame drive the same channels, none of them anew.
    const bool redrives = sameness == Sameness::Nothing;
    ForActive([&](int i) {
        Channel& channel = _channels[i];
        channel.wasDriven = channel.driven;
        if (!holdsOn && redrives)
            channel.driven = 0;
    });
    for (int layer = 0; redrives && layer < std::ssize(players); ++layer) {
        const LayerPlayer& player = players[layer];
        if (player.weight() <= 0.0f)
            continue;
        Drive(layer, player.ClipIndexOf(player.current()));
        if (player.next())
            Drive(layer, player.ClipIndexOf(player.next()));
    }

    ForActive([this](int i) {
        const Channel& channel = _channels[i];
        if (channel.driven & ~channel.wasDriven)
            CaptureRest(i);
        if ((channel.driven | channel.wasDriven) == 0)
            _active &= ~(std::uint64_t(1) << i);
        _values[i] = channel.rest;
    });
    for (int layer = 0; layer < std::ssize(players); ++layer)
        if (players[layer].weight() > 0.0f)
            BlendLayer(layer, players[layer]);
    Write();
}

AnimatedPose::Sameness AnimatedPose::NoteInputs(std::span<const LayerPlayer> players, bool holdsOn)
{
    const bool hadInputs = _hasLastInputs && players.size() == _layers.size();
    bool isSame = hadInputs;
    // Without a frozen pose now, what is driven is only what the clips drive; with one, what was driven stays so.
    bool hasSameClips = hadInputs && (holdsOn || !_heldOn);
    _hasLastInputs = players.size() == _layers.size();
    _heldOn = holdsOn;
    for (std::size_t layer = 0; layer < players.size(); ++layer) {
        const LayerPlayer& player = players[layer];
        LayerInputs now;
        now.weight = player.weight();
        if (now.weight > 0.0f) {
            now.interruptions = player.interruptions();
            const LayerPlayer::Playback* playbacks[] = {&player.current(), &player.next()};
            for (int i = 0; i < 2 && *playbacks[i]; ++i) {
                const LayerPlayer::Playback& playback = *playbacks[i];
                now.clips[i] = player.ClipIndexOf(playback);
                // A clip that holds still between this frame's time and last frame's gives the same time for both.
                if (playback.isStill)
                    now.seconds[i] = 0.0f;
                else if (playback.mayHold)
                    now.seconds[i] = _controller.clips()[now.clips[i]]->HeldTime(SecondsInto(playback));
                else
                    now.seconds[i] = SecondsInto(playback);
            }
            now.fade = player.fadeProgress();
        }
        // Bit for bit, since a time of negative zero may blend to another sign of zero.
        LayerInputs& last = _layers[layer].inputs;
        isSame = isSame && std::memcmp(&now, &last, sizeof now) == 0;
        hasSameClips = hasSameClips && now.clips[0] == last.clips[0] && now.clips[1] == last.clips[1];
        last = now;
    }
    return isSame ? Sameness::Everything : hasSameClips ? Sameness::Clips : Sameness::Nothing;
}

/// Worked out again, the blend would come to what it did last frame: the same clips at the same times give the same
/// channels driven, so no rest is taken again, and the layers show what they showed. The same clips at other times
/// drive the same channels. A part that lost its object has to be bound anew, which may change what is driven.
AnimatedPose::Sameness AnimatedPose::Compare(std::span<const LayerPlayer> players, bool holdsOn)
{
    const Sameness sameness = NoteInputs(players, holdsOn);
    // A part is lost only when something is retired, which in most frames nothing is.
    if (sameness == Sameness::Nothing || Retirements::count() == _boundSince)
        return sameness;
    for (std::size_t i = 0; i < _channels.size(); ++i)
        if (_channels[i].layers != 0 && !_properties[i].isBound())
            return Sameness::Nothing;
    _boundSince = Retirements::count();
    return sameness;
}

float AnimatedPose::SecondsInto(const LayerPlayer::Playback& playback)
{
    const double progress = playback.loops ? playback.time - std::floor(playback.time) : std::min(playback.time, 1.0);
    return static_cast<float>(progress) * playback.length;
}

void AnimatedPose::Release()
{
    Apply({});
}

void AnimatedPose::BindAll()
{
    for (int i = 0; i < std::ssize(_channels); ++i)
        if (!_properties[i].isBound())
            Bind(i);
}

void AnimatedPose::Bind(int index)
{
    Channel& channel = _channels[index];
    AnimatedProperty& property = _properties[index];
    if (channel.failed)
        return;
    const AnimationTrack& track = *_controller.channels()[index];
    _hasLastInputs = false;
    const bool wasBound = channel.layers != 0;
    channel.driven = channel.wasDriven = channel.layers = 0;

    channel.isRotation = track.address().kind == PropertyAddress::Kind::Rotation;
    if (const std::string problem = property.Bind(_root, track.address()); !problem.empty()) {
        channel.failed = true;
        if (!track.address().optional && !wasBound)
            Log::Error("{}: cannot animate '{}': {}", track.source().where(), _root.path(), problem);
        return;
    }
    const auto& layers = _controller.graph().layers;
    for (std::size_t layer = 0; layer < layers.size(); ++layer)
        if (IsInMask(property.object(), layers[layer]))
            channel.layers |= 1u << layer;
    channel.failed = channel.layers == 0;
}

bool AnimatedPose::IsInMask(const SceneObject& object, const StateGraph::Layer& layer) const
{
    return layer.mask.empty() || std::ranges::any_of(layer.mask, [&](const std::string& path) {
               const auto top = AnimatedProperty::FindTarget(_root, path);
               return top && object.IsInside(*top);
           });
}

void AnimatedPose::Drive(int layer, int clip)
{
    const auto& tracks = _controller.clips()[clip]->tracks();
    const auto& channels = _controller.ChannelsOfClip(clip);
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        Channel& channel = _channels[channels[i]];
        if (!_properties[channels[i]].isBound())
            Bind(channels[i]);
        // Euler angles do not read back as they were written, so a rotation is animated as a whole.
        if (channel.layers & (1u << layer)) {
            channel.driven |= channel.isRotation ? kAllAxes : tracks[i].axes();
            MarkActive(channels[i]);
        }
    }
}

void AnimatedPose::MarkActive(int channel)
{
    if (!_hasManyChannels)
        _active |= std::uint64_t(1) << channel;
}

template <class Each>
void AnimatedPose::ForActive(Each each) const
{
    if (_hasManyChannels) {
        for (int i = 0; i < std::ssize(_channels); ++i)
            each(i);
        return;
    }
    for (std::uint64_t left = _active; left != 0; left &= left - 1)
        each(std::countr_zero(left));
}

void AnimatedPose::CaptureRest(int index)
{
    Channel& channel = _channels[index];
    const AnimatedValue now = _properties[index].Read();
    for (std::size_t axis = 0; axis < now.size(); ++axis) {
        if (channel.wasDriven & (1u << axis))
            continue;
        channel.rest[axis] = now[axis];
        for (LayerPose& layer : _layers)
            layer.shown[index][axis] = layer.frozen[index][axis] = now[axis];
    }
}

void AnimatedPose::BlendLayer(int layer, const LayerPlayer& player)
{
    LayerPose& pose = _layers[layer];
    if (player.interruptions() > pose.interruptions)
        ForActive([&](int i) { pose.frozen[i] = pose.shown[i]; });
    pose.interruptions = player.interruptions();

    // What this frame's inputs noted of the clips: a still clip shows the same at any time.
    const LayerInputs& inputs = pose.inputs;
    if (pose.interruptions > 0)
        ForActive([&](int i) { pose.shown[i] = pose.frozen[i]; });
    else
        Sample(layer, inputs.clips[0], inputs.seconds[0], pose.shown);
    if (player.next()) {
        Sample(layer, inputs.clips[1], inputs.seconds[1], _incoming);
        Mix(pose.shown, _incoming, inputs.fade);
    }
    Mix(_values, pose.shown, player.weight());
}

/// The layers below with this clip on top.
void AnimatedPose::Sample(int layer, int clipIndex, float seconds, std::span<AnimatedValue> values) const
{
    ForActive([&](int i) { values[i] = _values[i]; });
    const AnimationClip& clip = *_controller.clips()[clipIndex];
    const auto& channels = _controller.ChannelsOfClip(clipIndex);
    for (std::size_t i = 0; i < channels.size(); ++i)
        if (_channels[channels[i]].layers & (1u << layer))
            clip.tracks()[i].Apply(seconds, values[channels[i]]);
}

void AnimatedPose::Mix(std::span<AnimatedValue> values, std::span<const AnimatedValue> towards, float amount) const
{
    if (amount >= 1.0f) {
        ForActive([&](int i) { values[i] = towards[i]; });
        return;
    }
    ForActive([&](int i) {
        if (!_channels[i].driven)
            return;
        const bool takesShortWay = _channels[i].isRotation;
        for (std::size_t axis = 0; axis < values[i].size(); ++axis) {
            const float difference = towards[i][axis] - values[i][axis];
            values[i][axis] += amount * (takesShortWay ? std::remainder(difference, 360.0f) : difference);
        }
    });
}

void AnimatedPose::Write()
{
    ForActive([this](int i) {
        const Channel& channel = _channels[i];
        if (const AxisMask axes = channel.driven | channel.wasDriven)
            _properties[i].Write(_values[i], axes);
    });
}
