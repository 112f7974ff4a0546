/*
 * Drives the look of a start tube and keeps its spawn flag in step with the creatures at its
 * mouth. The trigger owns the list of those creatures and writes `bFreezeSpawn` on its tube after
 * changes to that list; the tube itself only stores the flag.
 */
#include "traps/volumes/TubeStart.h"

#include "creatures/paths/WayPoint.h"
#include "engine/animation/Animator.h"
#include "engine/core/NameHash.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Scenes.h"
#include "level/camera/RailCameraConfig.h"
#include "level/camera/StartExtent.h"

void TubeStart::Describe(Fields<TubeStart>& fields)
{
    fields.Inherit<Platform>();
    fields.Add("pipeTransform", &TubeStart::pipeTransform);
    fields.Add("spawnWP", &TubeStart::spawnWP);
    fields.Add("startExtent", &TubeStart::startExtent);
    fields.Add("bFreezeSpawn", &TubeStart::bFreezeSpawn);
    fields.Add("spawnOrder", &TubeStart::spawnOrder);
    fields.Add("particleSystems", &TubeStart::particleSystems);
    fields.Add("animators", &TubeStart::animators);
}

void TubeStart::OnCreate()
{
    const auto config = Scenes::Find<RailCameraConfig>();
    // The start extent's object is removed only when a camera config exists and has `_extentStart`
    // off. Without a config it stays.
    if (config && !config->_extentStart && startExtent)
        Destroy(Ref<SceneObject>(startExtent->object()));
}

void TubeStart::TurnOn()
{
    for (const Ref<Animator>& animator : animators)
        animator->SetTrigger(NameHash("TurnOn"));
    for (const Ref<ParticleEmitter>& particles : particleSystems)
        particles->Play();
}

void TubeStart::TurnOff()
{
    for (const Ref<Animator>& animator : animators)
        animator->SetTrigger(NameHash("TurnOff"));
    for (const Ref<ParticleEmitter>& particles : particleSystems)
        particles->Stop();
}

void TubeStartTrigger::Describe(Fields<TubeStartTrigger>& fields)
{
    fields.Add("startTube", &TubeStartTrigger::startTube);
}

void TubeStartTrigger::OnActivate()
{
    // Entries from before the deactivation may be out of date, so they are dropped and the tube is
    // released. With an empty list the flag keeps whatever value it has.
    if (!characters.empty()) {
        characters.Clear();
        UpdateTube();
    }
}

void TubeStartTrigger::OnFrame()
{
    // A creature can drop out here without a trigger exit, and the tube would stay frozen if the
    // flag were not renewed.
    if (!characters.Prune().empty())
        UpdateTube();
}

void TubeStartTrigger::OnTriggerEnter(Collider& other)
{
    if (characters.Add(CharacterList::CharacterOf(other)))
        UpdateTube();
}

void TubeStartTrigger::OnTriggerExit(Collider& other)
{
    if (const auto character = CharacterList::CharacterOf(other))
        RemoveCharacter(character);
}

void TubeStartTrigger::RemoveCharacter(Ref<Character> character)
{
    characters.Remove(character);
    UpdateTube();
}

void TubeStartTrigger::UpdateTube()
{
    // Derived from the whole list and not toggled: when one of two creatures leaves, the tube
    // stays frozen until the other has gone too.
    startTube->bFreezeSpawn = !characters.empty();
}
