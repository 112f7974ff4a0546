#pragma once

#include "engine/data/Asset.h"

/// A tree of groups that sound sources play into. A group's volume and pitch apply to everything below it, and can be
/// exposed as named parameters.
class Mixer final : public Asset {
public:
    /// At or below this a group is silent.
    static constexpr float kSilenceDb = -80;

    static void Describe(Fields<Mixer>& fields);
    void OnLoaded() override;

    /// Volumes are in decibels, pitches are factors. False when no parameter has that name.
    bool SetParameter(std::string_view parameter, float value);
    /// Exactly what was written.
    std::optional<float> GetParameter(std::string_view parameter);

private:
    friend class MixerGroup;

    struct Group {
        static void Describe(Fields<Group>& fields);

        std::string name;
        std::string parent;  // listed earlier; empty for a root
        float volume = 0;    // decibels
        float pitch = 1;
        std::string volumeParameter;
        std::string pitchParameter;
        const Group* above = nullptr;
    };

    const Group* FindGroup(std::string_view groupName) const;
    float* FindParameter(std::string_view parameter);

    std::vector<Group> groups;
};

/// One group of a mixer, written `audio/mixer:Music`. The empty one leaves a sound as it is.
class MixerGroup {
public:
    MixerGroup() = default;
    /// Empty when the mixer has no such group.
    MixerGroup(std::shared_ptr<Mixer> mixer, std::string_view name);

    explicit operator bool() const { return group != nullptr; }
    bool operator==(const MixerGroup& other) const { return group == other.group; }

    /// These two throw for the empty group.
    Mixer& mixer() const;
    const std::string& name() const;
    /// The group that this one plays into; empty for a root or the empty group.
    MixerGroup above() const;

    /// Linear factors, with those of the groups above.
    float gain() const;
    float pitch() const;

private:
    void ExpectGroup() const;

    std::shared_ptr<Mixer> owner;
    const Mixer::Group* group = nullptr;
};

template <>
struct Codec<MixerGroup> {
    static void Read(MixerGroup& group, const DataNode& node, SceneObject* scope);
};
