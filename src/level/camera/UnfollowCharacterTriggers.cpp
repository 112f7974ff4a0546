/*
 * Makes the camera drop a Zuplet that enters one of a group's volumes and take it up again once
 * none of them holds it. Each volume turns its trigger contacts, and the entries pruned from its
 * list each frame, into OnEntering and OnLeft calls on the group. The group asks the volumes'
 * lists whether the Zuplet is already held, so overlapping volumes act as one region. On entry to
 * that region a substitute appears at the Zuplet's place, glides toward the middle of the picture
 * and switches itself off for reuse.
 */
#include "level/camera/UnfollowCharacterTriggers.h"

#include "creatures/CharacterStates.h"
#include "creatures/states/Dying.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/scene/Scenes.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/ZupletsInGameManager.h"
#include "level/camera/RailCamera.h"
#include "traps/CharacterList.h"

void UnfollowCharacterTriggers::Describe(Fields<UnfollowCharacterTriggers>& fields)
{
    fields.Add("substituteTemplate", &UnfollowCharacterTriggers::substituteTemplate);
    fields.Add("substitutesParent", &UnfollowCharacterTriggers::substitutesParent);
}

void UnfollowCharacterTriggers::OnCreate()
{
    railCamera = Scenes::Find<RailCamera>(Search::All);
}

void UnfollowCharacterTriggers::OnBegin()
{
    unfollowCharacterTriggers = GetComponentsInChildren<UnfollowCharacterTrigger>();
}

void UnfollowCharacterTriggers::OnEntering(SceneObject& zuplet)
{
    if (!railCamera)
        return;
    // The volume being entered has not listed the Zuplet yet, so Holds is true only if another
    // volume of the group has it. Stepping between overlapping volumes therefore shows no second
    // substitute.
    if (!Holds(zuplet))
        showSubstitute(zuplet.position());
    railCamera->UnfollowCharacter(zuplet);
}

void UnfollowCharacterTriggers::OnLeft(SceneObject& zuplet)
{
    // If volumes A and B overlap, leaving A while B still lists the Zuplet changes nothing;
    // leaving B as well resumes the following.
    if (railCamera && !Holds(zuplet) && IsOutAndAbout(zuplet))
        railCamera->FollowCharacter(zuplet);
}

// Following one that died or was rescued in there would drag the camera after it for the rest of the level. One on
// its way through a pipe has its body off, but is still in play.
bool UnfollowCharacterTriggers::IsOutAndAbout(SceneObject& zuplet)
{
    const Ref<ZupletPS4> walker = zuplet.GetComponent<ZupletPS4>();
    const Ref<GameState> gameState = LevelCommon::gameState();
    return walker && gameState && !walker->states->IsInState<Dying>() &&
           std::ranges::count(gameState->zupletsInGameManager->GetAllZupletsInState(ZupletInGameState::Spawned),
                              walker) > 0;
}

bool UnfollowCharacterTriggers::Holds(SceneObject& zuplet) const
{
    return std::ranges::any_of(unfollowCharacterTriggers,
                               [&](const auto& trigger) { return trigger && trigger->Holds(zuplet); });
}

void UnfollowCharacterTriggers::showSubstitute(Vec3 place)
{
    // The pool grows only when each substitute in it is still active, so its size is the largest
    // number that were ever needed at once.
    auto idle = std::ranges::find_if(substitutes, [](const auto& substitute) { return !substitute->activeSelf(); });
    if (idle == substitutes.end()) {
        const Ref<SceneObject> made = Instantiate(substituteTemplate, substitutesParent);
        // Switching it off makes the SetActive(true) below a real change, so that OnActivate
        // records the start position after SetPosition has put the substitute in place.
        made->SetActive(false);
        made->GetComponent<SubstituteFollowedCharacter>()->railCamera = railCamera;
        idle = substitutes.insert(substitutes.end(), made);
    }
    (*idle)->SetPosition(place);
    (*idle)->SetActive(true);
}

void UnfollowCharacterTrigger::Describe(Fields<UnfollowCharacterTrigger>& fields)
{
    fields.Add("unfollowCharacterTriggers", &UnfollowCharacterTrigger::unfollowCharacterTriggers);
}

void UnfollowCharacterTrigger::OnFrame()
{
    for (const Ref<Character>& gone : unfollowed.Prune())
        if (gone)
            unfollowCharacterTriggers->OnLeft(gone->object());
}

void UnfollowCharacterTrigger::OnTriggerEnter(Collider& other)
{
    const Ref<ZupletPS4> zuplet = CharacterList::CharacterOf(other).As<ZupletPS4>();
    // A further contact by a Zuplet that is already listed is ignored, so the group hears of one
    // entry.
    if (!zuplet || Holds(zuplet->object()))
        return;
    unfollowCharacterTriggers->OnEntering(zuplet->object());
    unfollowed.Add(zuplet);
}

void UnfollowCharacterTrigger::OnTriggerExit(Collider& other)
{
    const Ref<ZupletPS4> zuplet = CharacterList::CharacterOf(other).As<ZupletPS4>();
    // Remove has to come before OnLeft, which asks Holds and would otherwise still find the Zuplet
    // here and leave the camera off it.
    if (zuplet && unfollowed.Remove(zuplet))
        unfollowCharacterTriggers->OnLeft(zuplet->object());
}

bool UnfollowCharacterTrigger::Holds(SceneObject& zuplet) const
{
    return unfollowed.Contains(zuplet.GetComponent<Character>());
}

void SubstituteFollowedCharacter::Describe(Fields<SubstituteFollowedCharacter>& fields)
{
    fields.Add("curve", &SubstituteFollowedCharacter::curve);
    fields.Add("duration", &SubstituteFollowedCharacter::duration);
}

void SubstituteFollowedCharacter::OnActivate()
{
    startTime = Time::now();
    startPosition = position();
}

void SubstituteFollowedCharacter::OnFrame()
{
    // A duration of zero or less gives 1, which avoids the division and ends the glide in its
    // first frame.
    const float t = duration > 0 ? static_cast<float>(Time::now() - startTime) / duration : 1;
    if (railCamera) {
        const Vec3 eye = railCamera->position();
        // The middle is the substitute's position projected onto the camera's line of sight: with
        // the eye at the origin looking along z, (3, 1, 10) gives (0, 0, 10). It is worked out
        // anew each frame because the camera may move. The default curve runs from 1, the start
        // position, down to 0, the middle.
        const Vec3 middle = eye + Project(position() - eye, railCamera->object().forward());
        object().SetPosition(LerpUnclamped(middle, startPosition, curve.Evaluate(t)));
    }
    if (t >= 1)
        object().SetActive(false);
}
