/*
 * Has the rail camera follow a set of objects while at least one Zuplet counts as inside a trigger
 * volume. Trigger, death and rescue events change two lists, whose sizes together make that count.
 * The entry that raises it to one starts the following, and a Zuplet dropping out of it leads to
 * UnfollowWhenEmpty. A rescue moves a Zuplet from one list to the other, so the count holds until
 * a delay has passed.
 */
#include "level/camera/OnAreaEnterExtent.h"

#include "creatures/zuplet/ZupletPS4.h"
#include "engine/scene/Scenes.h"
#include "level/LevelCommon.h"
#include "level/camera/RailCamera.h"
#include "level/substates/PlayingSubstate.h"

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
        playing->onZupletRescuedEvent.Subscribe(this, [this](int, ZupletPS4& zuplet) { OnRescued(zuplet); });
    }
}

void OnAreaEnterExtent::OnDeactivate()
{
    if (const Ref<PlayingSubstate> playing = LevelCommon::playingSubstate()) {
        playing->onZupletDeadEvent.UnsubscribeAll(this);
        playing->onZupletRescuedEvent.UnsubscribeAll(this);
    }
}

void OnAreaEnterExtent::OnFrame()
{
    if (!innerZuplets.Prune().empty())
        UnfollowWhenEmpty();
}

void OnAreaEnterExtent::OnTriggerEnter(Collider& other)
{
    const Ref<ZupletPS4> zuplet = CharacterList::CharacterOf(other).As<ZupletPS4>();
    // The list turns away one that is dying: its death may already have been told.
    if (!railCamera || !zuplet || !innerZuplets.Add(zuplet))
        return;
    // A count of 1 straight after adding means that nobody was inside before. If a rescued Zuplet
    // is still counted, it is 2, and the objects are being followed already.
    if (insideCount() == 1)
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
    if (innerZuplets.Remove(zuplet))
        UnfollowWhenEmpty();
}

// Its body is already off by now, so it is moved aside before the next prune would drop it.
void OnAreaEnterExtent::OnRescued(Ref<ZupletPS4> zuplet)
{
    // Rescues are reported from elsewhere too, and a Zuplet that was not in here must not start a
    // delay.
    if (!innerZuplets.Remove(zuplet))
        return;
    rescuedInside.push_back(zuplet);
    StartRoutine(CoRemoveLater(zuplet));
}

Routine OnAreaEnterExtent::CoRemoveLater(Ref<ZupletPS4> zuplet)
{
    co_await Seconds(delayTime);
    if (std::erase(rescuedInside, zuplet) > 0)
        UnfollowWhenEmpty();
}

void OnAreaEnterExtent::UnfollowWhenEmpty()
{
    if (insideCount() > 0 || doNotRemove || !railCamera)
        return;
    for (const Ref<SceneObject>& followed : objectsToFollow)
        railCamera->UnfollowCharacter(followed);
}
