/*
 * Takes a Zuplet through a level, from the pipe it appears in to its rescue or death. Waypoints,
 * pickups and death are reported to the current substate, which is looked up anew for each call.
 * What it carries depends on shared state: while the hammer timer is above zero the carry routines
 * wait, and only then do they create the object kept in itemCatched. Leaving by the exit first
 * hides that object and later destroys it, and death destroys it at once.
 */
#include "creatures/zuplet/ZupletPS4.h"

#include "controllers/ServerInputManager.h"
#include "creatures/CharacterStates.h"
#include "creatures/HashZuplets.h"
#include "creatures/paths/PathFinder.h"
#include "creatures/states/Stunned.h"
#include "creatures/virus/VirusPS4.h"
#include "creatures/visuals/ZupletFX.h"
#include "creatures/visuals/ZupletTrail.h"
#include "engine/render/TrailRenderer.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "foundation/effects/GridShadingController.h"
#include "foundation/helpers/ExtTransform.h"
#include "foundation/interpolation/RotationInterpolator.h"
#include "foundation/interpolation/SplinePath.h"
#include "foundation/interpolation/Trackers.h"
#include "level/GameState.h"
#include "level/VirusInGameManager.h"
#include "level/substates/GameSubstates.h"
#include "level/substates/PlayingSubstate.h"
#include "level/virus_events/VirusEventLauncher.h"
#include "traps/items/PowerUp.h"
#include "traps/items/PropItem.h"
#include "traps/volumes/TubeExit.h"

namespace {

constexpr float kBottomOfTheWorld = -90;
constexpr float kTeleportTime = 1.25f;
constexpr float kVirusLaughTime = 1.5f;
constexpr int kDeathVibrationMs = 150;
constexpr const char* kArmsLayer = "ZupletArms";
constexpr const char* kHammerName = "PowerupProp";

}  // namespace

void ZupletPS4::Describe(Fields<ZupletPS4>& fields)
{
    fields.Inherit<Character>();
    fields.Add("zupletFamily", &ZupletPS4::zupletFamily);
    fields.Add("armsBlendTime", &ZupletPS4::armsBlendTime);
}

void ZupletPS4::Init(Ref<GameState> state)
{
    Character::Init(state);
    // The first state is assigned directly, so nothing that setState does on a change runs here.
    states->currentState = states->appearingPipe;
    object().SetLayer(Layers::Index("Zuplet"));

    // Renderer and component start switched off together, and ZupletTrail::FadeIn switches both on
    // again.
    const auto trail = GetComponentInChildren<ZupletTrail>();
    trail->GetComponent<TrailRenderer>()->SetEnabled(false);
    trail->SetEnabled(false);

    auto& onExited = GetComponentInChildren<ZupletFX>()->onExitAnimationFinishedEvent;
    // Dropping an earlier subscription first keeps a single handler if Init runs again.
    onExited.Unsubscribe(this, &ZupletPS4::OnExitAnimationFinished);
    onExited.Subscribe(this, &ZupletPS4::OnExitAnimationFinished);
}

void ZupletPS4::OnBegin()
{
    _animatorWrapper->SubscribeBehaviourEvent("AppearPipe", BehaviourEvent::StateExit,
                                              {this, &ZupletPS4::OnAppearingPipeExit});
    _animatorWrapper->SetLayerActive(kArmsLayer, false, armsBlendTime);
}

void ZupletPS4::OnFrame()
{
    Character::OnFrame();
    if (position().y < kBottomOfTheWorld)
        currentState().die({});
}

GameSubstate& ZupletPS4::substate() const
{
    return *gameState->gameSubstates->currentSubstate;
}

void ZupletPS4::OnWayPointTargetSet(SceneObject& zupletObj, WayPoint& srcWP, WayPoint& targetWP)
{
    Character::OnWayPointTargetSet(zupletObj, srcWP, targetWP);
    // This is told when the exit becomes the target, so before the arrival that leads to
    // EnterExitTube.
    if (targetWP._type == WayPoint::Type::Exit)
        substate().ZupletOnPreExitEvent(*this);
}

void ZupletPS4::OnWayPointReached(WayPoint& wayPoint)
{
    Character::OnWayPointReached(wayPoint);
    if (wayPoint._type == WayPoint::Type::Exit)
        EnterExitTube(wayPoint);
}

void ZupletPS4::EnterExitTube(const WayPoint& exit)
{
    OnGoingToBeRemoved(true, false, true);
    states->setState(states->enteringTube);
    // Height is taken out of the direction, so the creature turns towards the pipe without tilting
    // up or down.
    if (const auto tube = exit.GetComponentInParents<TubeExit>())
        _rotInterpolator->InterpolateToDir((tube->pipeTransform->position() - position()).WithY(0));
    // The level hears of the rescue last, when the state and the turn are already set.
    substate().ZupletRescuedEvent(*this);
}

void ZupletPS4::ShadeExit(const GridShadingConfig& gridShadingConfig)
{
    Character::ShadeExit(gridShadingConfig);
    // PropActivate below returns early when nothing is carried, so the arms layer is switched off
    // here for that case too.
    _animatorWrapper->SetLayerActive(kArmsLayer, false, armsBlendTime);
    if (const auto hammer = powerUpCatched ? powerUpCatched->GetComponentInChildren<GridShadingController>() : nullptr)
        hammer->Shade(hammer->exitConfig, 0);
    // The carried object is only hidden for now. OnExitAnimationFinished destroys it.
    PropActivate(false);
}

void ZupletPS4::OnExitAnimationFinished()
{
    object().SetActive(false);
    OnLosePropCatched();
}

// With the hammer, a virus below dies. Without it, a stunned virus is ignored, and an unstunned
// one goes to the base class, as does any creature that is not a virus.
void ZupletPS4::OnCharacterBellow(Character& characterBellow)
{
    const auto virus = dynamic_cast<VirusPS4*>(&characterBellow);
    if (virus && IsPowerUpAtive())
        virus->DieByHammer(*this);
    else if (!virus || !virus->states->IsInState<Stunned>())
        Character::OnCharacterBellow(characterBellow);
}

void ZupletPS4::OnEatenByVirus()
{
    currentState().die({.animTriggerHash = HashZuplets::_hashBeingEaten, .timeToShadeOut = 0});
}

void ZupletPS4::OnDeath()
{
    OnLosePropCatched();
    substate().ZupletDeadEvent(*this);
    ShakeCamera(_onDeathShake);
    if (const auto serverInputManager = ServerInputManager::instance)
        serverInputManager->DeadFeedback(kDeathVibrationMs);
    // The substate is read again after ZupletDeadEvent, so if that event has changed it to one
    // that is not a PlayingSubstate, the viruses do not laugh.
    if (dynamic_cast<PlayingSubstate*>(&substate()))
        virusLaugh();
    Character::OnDeath();
}

void ZupletPS4::virusLaugh()
{
    for (const Ref<VirusPS4>& virus : gameState->virusInGameManager->GetAllViruses())
        if (virus)
            virus->Laugh(kVirusLaughTime);
}

void ZupletPS4::FreezeViruses(float seconds)
{
    // The list can hold empty handles, so each is tested before use.
    for (const Ref<VirusPS4>& virus : gameState->virusInGameManager->GetAllViruses()) {
        if (!virus)
            continue;
        virus->virusEventLauncher->angryLevel = 0;
        virus->currentState().stunt(seconds);
    }
}

void ZupletPS4::OnPowerUpHammer(const PowerUp& powerUp)
{
    // Infinity stays infinity whatever is subtracted, so IsPowerUpAtive remains true from here on.
    // It is set before the prop is checked, so a power-up without a prop still kills viruses but
    // shows no hammer.
    _powerUpHammerTimer = std::numeric_limits<float>::infinity();
    if (!powerUp.prop)
        return;
    powerUpCatched = Instantiate(powerUp.prop, hand());
    // PowerUpDeactivateFinish finds the hammer by this name, so both must use the same constant.
    powerUpCatched->SetName(kHammerName);
    ExtensionMethods::ExtTransform::ResetLocal(*powerUpCatched);
    // Anything already carried is hidden, which leaves the hand to the hammer.
    PropActivate(false);
    _animatorWrapper->SetBool(HashZuplets::_hashPowerUpHammer, true);
}

void ZupletPS4::PowerUpDeactivateFinish()
{
    const Ref<SceneObject> hammer = object().FindDescendant(kHammerName);
    if (!hammer)
        return;
    // The prop must have a PowerUpProp on its top object, since the result is used without a
    // check.
    hammer->GetComponent<PowerUpProp>()->DestroyNow();
    _animatorWrapper->SetBool(HashZuplets::_hashPowerUpHammer, false);
}

void ZupletPS4::OnPowerUpAddTime(float seconds)
{
    substate().PowerUpAddTimeEvent(*this, seconds);
}

void ZupletPS4::OnPowerUpExtraLife()
{
    substate().PowerUpExtraLifeEvent(*this);
}

void ZupletPS4::OnPowerUpExtraSpeed(float speed)
{
    // The speed is added, so pickups stack: two with a value of 0.5 raise it by 1.
    _pathFinder->_powerupSpeed += speed;
}

void ZupletPS4::OnPowerUpTeleport(const SceneObject& target, Ref<SplinePath> spline)
{
    // A spline without points counts as no path and is passed on as null. With points, the last
    // one gives the facing, but the position is still the target's.
    const bool hasPath = spline && !spline->_pathPoints.empty();
    const Quat facing = hasPath ? spline->_pathPoints.back()->rotation() : target.rotation();
    currentState().enterTeleport(target.position(), facing, kTeleportTime, hasPath ? spline : nullptr);
}

void ZupletPS4::OnPropItem(PropItem& item)
{
    substate().GiftCatchedEvent(*this, item);
}

void ZupletPS4::OnSeedSPItem()
{
    substate().SeedSPCatchedEvent(*this);
}

Routine ZupletPS4::PropActivation(Ref<PropItem> item, std::shared_ptr<PropDef> propDef)
{
    // Listeners are told before the wait, so a hammer in the hand does not delay the news of the
    // prop.
    onPropCatchedEvent(propDef);
    co_await CoCarryWhenHandsAreFree(this, item->boxProp());
}

Routine ZupletPS4::SeedSPActivation(Ref<SceneObject> seedTemplate)
{
    // Set before the wait, so that ItemCollector refuses a second SP_Seed while itemCatched is
    // still empty.
    seedCatched = true;
    co_await CoCarryWhenHandsAreFree(this, seedTemplate);
}

// Static, with the creature passed as a handle, because a member coroutine would go on using this
// after the creature is gone. The handle is tested after each frame and once more after the loop,
// which also ends when the creature has vanished.
Routine ZupletPS4::CoCarryWhenHandsAreFree(Ref<ZupletPS4> self, Ref<SceneObject> itemTemplate)
{
    while (self && self->IsPowerUpAtive())
        co_await NextFrame();
    if (self)
        self->CatchSceneObjectWithHands(itemTemplate);
}

Ref<SceneObject> ZupletPS4::hand() const
{
    // The skeleton needs a descendant of exactly this name, as the hammer and the trackers hang on
    // it.
    return object().FindDescendant("Bip001 R Hand");
}

void ZupletPS4::CatchSceneObjectWithHands(Ref<SceneObject> itemTemplate)
{
    // The copy is a child of the creature, not of the hand. It follows the hand through its
    // trackers, where it has them.
    itemCatched = Instantiate(itemTemplate, object());
    if (const auto tracker = itemCatched->GetComponentInChildren<PositionTracker>())
        tracker->_trackedTrans = hand();
    if (const auto tracker = itemCatched->GetComponentInChildren<RotationTracker>())
        tracker->_trackedTrans = hand();
    PropActivate(true);
}

void ZupletPS4::PropActivate(bool show)
{
    // With nothing carried, the arms layer also keeps the state it has.
    if (!itemCatched)
        return;
    itemCatched->SetActive(show);
    _animatorWrapper->SetLayerActive(kArmsLayer, show, armsBlendTime);
}

void ZupletPS4::OnLosePropCatched()
{
    // The handle lasts until the frame ends, so the HUD can still tell that it died carrying something.
    Destroy(itemCatched);
}
