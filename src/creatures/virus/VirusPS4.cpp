/*
 * Ties a virus to its level and carries out what happens to it. Orders from outside go to its
 * current state, a landing or a hammer settles who dies, and two coroutines fly it at the camera
 * and put it back. These two share the stored pose and `bJumping`, so the pose has to be stored
 * before a leap starts. Init comes before all of this, since it finds the states, the event
 * launcher and the rail camera.
 */
#include "creatures/virus/VirusPS4.h"

#include "creatures/HashZuplets.h"
#include "creatures/states/Dying.h"
#include "creatures/virus/EatZupletDetector.h"
#include "creatures/virus/VirusExplode.h"
#include "creatures/virus/VirusStates.h"
#include "creatures/virus/states/VirusEventState.h"
#include "creatures/visuals/ZupletShadowProjector.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/physics/FixedJoint.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "foundation/MainSystem.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "foundation/effects/EffectsManager.h"
#include "foundation/interpolation/RotationInterpolator.h"
#include "level/GameState.h"
#include "level/camera/RailCamera.h"
#include "level/substates/FinishingGameSubstate.h"
#include "level/substates/GameSubstates.h"
#include "level/virus_events/VirusEventLauncher.h"

namespace {

// Gives a point along the camera's own axes: up -1 and forward 1.75 is one unit below its line of
// sight and 1.75 in front. A negative `forward` lies behind the camera.
Vec3 BeforeCamera(float up, float forward)
{
    const SceneObject& camera = Camera::main()->object();
    return camera.position() + camera.up() * up + camera.forward() * forward;
}

}  // namespace

void VirusPS4::Describe(Fields<VirusPS4>& fields)
{
    fields.Inherit<Character>();
    fields.Add("eatZupletDetector", &VirusPS4::eatZupletDetector);
    fields.Add("bDoVirusEvent", &VirusPS4::bDoVirusEvent);
}

void VirusPS4::Init(Ref<GameState> state)
{
    Character::Init(state);
    _animatorWrapper->Init();
    _animatorWrapper->Play(HashZuplets::_hashIdle);

    _virusStates = states.As<VirusStates>();
    // Stops with the object's path in the message, because the next lines already use the states.
    if (!_virusStates)
        throw std::runtime_error(fmt::format("{}: a virus's states must be a VirusStates", object().path()));
    _virusStates->currentState = _virusStates->idling;
    _virusStates->idling->object().SetActive(true);

    virusEventLauncher = GetComponent<VirusEventLauncher>();
    object().SetLayer(Layers::Index("Virus"));
    // Gives a return a valid pose even if no leap has been prepared.
    StorePose();
    railC = Scenes::Find<RailCamera>(Search::All);

    for (const auto& ending : gameState->gameSubstates->GetComponentsInChildren<FinishingGameSubstate>(Search::All)) {
        // Removing the old subscription first leaves just one per ending, even if Init runs again.
        ending->onPrepareFinish.UnsubscribeAll(this);
        ending->onPrepareFinish.Subscribe(this, &VirusPS4::OnPrepareFinish);
    }
}

void VirusPS4::OnPrepareFinish()
{
    StopAllRoutines();
    // Its return would otherwise wait for a leap that never ends, and leave it in mid-air.
    bJumping = false;
}

void VirusPS4::StartAngry()
{
    currentState().angry();
}

void VirusPS4::StartVirusEvent()
{
    if (bDoVirusEvent)
        currentState().startVirusEvent();
}

void VirusPS4::StartStunned(float seconds)
{
    currentState().stunt(seconds);
}

void VirusPS4::Laugh(float seconds)
{
    currentState().laugh(seconds);
}

void VirusPS4::SetEatDetectorActive(bool active)
{
    eatZupletDetector->object().SetActive(active);
}

void VirusPS4::OnCharacterBellow(Character& characterBellow)
{
    Character::OnCharacterBellow(characterBellow);
    const auto zuplet = dynamic_cast<ZupletPS4*>(&characterBellow);
    if (!zuplet)
        return;
    // The Zuplet's power-up decides who dies: with it the virus that came down on top does,
    // without it the Zuplet does.
    if (zuplet->IsPowerUpAtive())
        DieByHammer(*zuplet);
    else
        zuplet->OnOuchingDead(0);
}

void VirusPS4::OnGoingToBeRemoved(bool makeItKinematic, bool enableCollisions, bool bChangeLayer)
{
    Destroy(Ref<Component>(GetComponent<FixedJoint>()));
    Character::OnGoingToBeRemoved(makeItKinematic, enableCollisions, bChangeLayer);
    // On its way out, the virus must not go on reporting Zuplets to eat.
    SetEatDetectorActive(false);
}

bool VirusPS4::canDie() const
{
    // Rules out a second death, and a death in the middle of the virus's own event.
    return !states->IsInState<Dying>() && !states->IsInState<VirusEventState>();
}

void VirusPS4::DieByHammer(ZupletPS4& zuplet)
{
    if (!canDie())
        return;
    _currentPlatformType = PlatformType::None;
    _currPlatform = nullptr;
    zupletShadowProjector->object().SetActive(false);
    OnGoingToBeRemoved(true, false, true);

    // A time of zero and the forced completion make the turn immediate, so the virus faces against
    // the Zuplet's forward before its death begins. It also aims the ray of VirusExplode, which is
    // cast backwards from the virus: with the Zuplet facing +z, the virus faces -z and the ray
    // runs along +z.
    _rotInterpolator->_interpolationTime = 0;
    _rotInterpolator->InterpolateToDir(-zuplet.object().forward());
    _rotInterpolator->CompleteCurrentInterpolation();

    currentState().die({.animTriggerHash = HashZuplets::_hashHammerDead});
    // This only arms the burst, which follows in a later physics step of that component.
    GetComponent<VirusExplode>()->CanExplode();
    ShakeCamera(_onDeathShake);
    MainSystem::effectsManager()->LaunchEffect("Hammer_hit", {.transform = object()});
}

void VirusPS4::OnDeath()
{
    Character::OnDeath();
    // The event is ended before the substate hears of the death.
    if (virusEventLauncher->IsInVirusEvent())
        virusEventLauncher->ForceFinish();
    gameState->gameSubstates->currentSubstate->VirusDeadEvent(*this);
}

void VirusPS4::StorePose()
{
    originalPosBeforeJump = position();
    originalRotBeforeJump = rotation();
}

void VirusPS4::SetOriginalPositionBeforeJump()
{
    constexpr Leap kUsual;
    // Has to precede the leap, which starts from this position, and the return, which restores the
    // whole pose.
    StorePose();
    // Aims at the end point of a default leap, and drops the height so that the virus turns
    // without tilting.
    _rotInterpolator->InterpolateToDir((BeforeCamera(kUsual.up, kUsual.forward) - position()).WithY(0));
}

void VirusPS4::JumpToCam()
{
    StartLeap({});
}

void VirusPS4::StartLeap(Leap leap)
{
    StartRoutine(CoLeap(leap));
}

Routine VirusPS4::CoLeap(Leap leap)
{
    // Raised before the first wait, so that a return asked for early in the leap holds back.
    bJumping = true;
    railC->SetEnabled(false);
    co_await EndOfFrame();

    while (timeJumpToCamInterpolation < leap.seconds) {
        // Capped so that the last step ends exactly on the target: for a leap of 1.5 seconds, 1.49
        // plus 0.02 becomes 1.5 and the fraction is 1.
        timeJumpToCamInterpolation = std::min(timeJumpToCamInterpolation + Time::delta(), leap.seconds);
        // Worked out anew on each frame, so the leap follows a camera that moves.
        const Vec3 target = BeforeCamera(leap.up, leap.forward);
        object().SetPosition(Lerp(originalPosBeforeJump, target, timeJumpToCamInterpolation / leap.seconds));
        co_await NextFrame();
    }

    railC->SetEnabled(true);
    // Without this reset the next leap would skip its loop and never leave the ground.
    timeJumpToCamInterpolation = 0;
    bJumping = false;
}

void VirusPS4::ReturnToOriginalPosBeforeJump()
{
    StartRoutine(CoReturn());
}

Routine VirusPS4::CoReturn()
{
    // Placing the virus during a leap would be undone by the leap's next frame.
    co_await While([this] { return bJumping; });
    object().SetPose(originalPosBeforeJump, originalRotBeforeJump);
}
