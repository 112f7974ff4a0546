#include "level/camera/OnAreaEnterExtent.h"

#include "creatures/zuplet/ZupletPS4.h"
#include "engine/scene/Scenes.h"
#include "level/LevelCommon.h"
#include "level/camera/RailCamera.h"
#include "level/substates/PlayingSubstate.h"
#include "traps/CharacterList.h"

void OnAreaEnterExtent::Describe(Fields<OnAreaEnterExtent>& fields)
{
    fields.Add("objectsToFollow", &OnAreaEnterExtent::objectsToFollow);
    fields.Add("doNotRemove", &OnAreaEnterExtent::doNotRemove);
}

void OnAreaEnterExtent::OnCreate()
{
    railCamera = Scenes::Find<RailCamera>(Search::All);
}

void OnAreaEnterExtent::OnBegin()
{
    if (const Ref<PlayingSubstate> playing = LevelCommon::playingSubstate()) {
        playing->onZupletDeadEvent.Subscribe(this, [this](ZupletPS4& zuplet) { Remove(zuplet); });
        playing->onZupletRescuedEvent.Subscribe(
            this, [this](int, ZupletPS4& zuplet) { StartRoutine(CoRemoveLater(zuplet)); });
    }
}

void OnAreaEnterExtent::OnDeactivate()
{
    if (const Ref<PlayingSubstate> playing = LevelCommon::playingSubstate()) {
        playing->onZupletDeadEvent.UnsubscribeAll(this);
        playing->onZupletRescuedEvent.UnsubscribeAll(this);
    }
}

void OnAreaEnterExtent::OnTriggerEnter(Collider& other)
{
    const Ref<ZupletPS4> zuplet = CharacterList::CharacterOf(other).As<ZupletPS4>();
    // One that is dying has already been reported, and would never be taken off the list.
    if (!railCamera || !CharacterList::IsPresent(zuplet) || std::ranges::count(innerZuplets, zuplet) > 0)
        return;
    innerZuplets.push_back(zuplet);
    if (innerZuplets.size() == 1)
        for (const Ref<SceneObject>& followed : objectsToFollow)
            railCamera->FollowCharacter(followed);
    if (doNotRemove)
        object().SetActive(false);
}

void OnAreaEnterExtent::OnTriggerExit(Collider& other)
{
    Remove(CharacterList::CharacterOf(other).As<ZupletPS4>());
}

void OnAreaEnterExtent::Remove(Ref<ZupletPS4> zuplet)
{
    if (std::erase(innerZuplets, zuplet) == 0 || !innerZuplets.empty() || doNotRemove || !railCamera)
        return;
    for (const Ref<SceneObject>& followed : objectsToFollow)
        railCamera->UnfollowCharacter(followed);
}

Routine OnAreaEnterExtent::CoRemoveLater(Ref<ZupletPS4> zuplet)
{
    co_await Seconds(delayTime);
    Remove(zuplet);
}
