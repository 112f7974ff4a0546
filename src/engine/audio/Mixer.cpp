/*
 * Loads a tree of groups, links each child to its parent, and lets named parameters change volumes
 * and pitches. A MixerGroup shares ownership of its mixer and points at one group in it. Its gain
 * and pitch are worked out on each call by walking up to the root, so a changed parameter counts
 * from the next call.
 */
#include "engine/audio/Mixer.h"

void Mixer::Group::Describe(Fields<Group>& fields)
{
    fields.Add("name", &Group::name);
    fields.Add("parent", &Group::parent);
    fields.Add("volume", &Group::volume);
    fields.Add("pitch", &Group::pitch);
    fields.Add("volumeParameter", &Group::volumeParameter);
    fields.Add("pitchParameter", &Group::pitchParameter);
}

void Mixer::Describe(Fields<Mixer>& fields)
{
    fields.Add("groups", &Mixer::groups);
}

void Mixer::OnLoaded()
{
    for (Group& group : groups) {
        if (group.parent.empty())
            continue;
        group.above = FindGroup(group.parent);
        // Parents must stand earlier in the vector, so a group cannot be its own ancestor and the
        // walks upwards end. The links point into the vector, which must not be resized
        // afterwards.
        if (!group.above || group.above >= &group)
            throw DataError(fmt::format("expected the group '{}' before its child '{}'", group.parent, group.name));
    }
}

bool Mixer::SetParameter(std::string_view parameter, float value)
{
    float* stored = FindParameter(parameter);
    if (stored)
        *stored = value;
    return stored != nullptr;
}

std::optional<float> Mixer::GetParameter(std::string_view parameter)
{
    const float* stored = FindParameter(parameter);
    return stored ? std::optional(*stored) : std::nullopt;
}

const Mixer::Group* Mixer::FindGroup(std::string_view groupName) const
{
    const auto found = std::ranges::find(groups, groupName, &Group::name);
    return found == groups.end() ? nullptr : &*found;
}

float* Mixer::FindParameter(std::string_view parameter)
{
    // Unexposed groups have empty parameter names, which an empty request would otherwise match.
    if (parameter.empty())
        return nullptr;
    for (Group& group : groups) {
        if (group.volumeParameter == parameter)
            return &group.volume;
        if (group.pitchParameter == parameter)
            return &group.pitch;
    }
    return nullptr;
}

MixerGroup::MixerGroup(std::shared_ptr<Mixer> mixer, std::string_view name)
    : owner(std::move(mixer)), group(owner->FindGroup(name))
{}

Mixer& MixerGroup::mixer() const
{
    ExpectGroup();
    return *owner;
}

const std::string& MixerGroup::name() const
{
    ExpectGroup();
    return group->name;
}

MixerGroup MixerGroup::above() const
{
    return group && group->above ? MixerGroup(owner, group->above->name) : MixerGroup();
}

float MixerGroup::gain() const
{
    float decibels = 0;
    for (const Mixer::Group* level = group; level; level = level->above) {
        // One silent group silences those below it, whatever their own volumes.
        if (level->volume <= Mixer::kSilenceDb)
            return 0;
        decibels += level->volume;
    }
    // Decibels add up where factors multiply: -6 under -14 makes -20, a gain of 0.1.
    return std::pow(10.0f, decibels / 20);
}

float MixerGroup::pitch() const
{
    float factor = 1;
    for (const Mixer::Group* level = group; level; level = level->above)
        factor *= level->pitch;
    return factor;
}

void MixerGroup::ExpectGroup() const
{
    if (!group)
        throw EmptyRefError("a mixer group is not set");
}

void Codec<MixerGroup>::Read(MixerGroup& group, const DataNode& node, SceneObject*)
{
    group = {};
    if (node.isNull())
        return;
    const std::string& text = node.text();
    // Text without a colon leaves the group empty and fails below, like an unknown group.
    if (const std::size_t colon = text.find(':'); colon != std::string::npos)
        group = MixerGroup(node.MakeText(text.substr(0, colon)).As<std::shared_ptr<Mixer>>(), text.substr(colon + 1));
    if (!group)
        node.Fail("expected a mixer and one of its groups, as in audio/mixer:Music");
}
