/*
 * Drives a platform along a rail of stops from the spin of a wheel. Messages fill a wheel history,
 * and each frame turns its average rate into a velocity or, when the wheel does not drive, draws
 * the platform onto a stop, brakes it or holds it. The frame then looks for the nearest stop and
 * for an arrival, and the late frame puts back a platform that overran an end of the rail. One
 * creature at a time is the rider, which velocity() carries along while it pushes others away.
 */
#include "traps/elevator/TrapElevator.h"

#include "creatures/Character.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "traps/elevator/ElevatorPlatform.h"
#include "traps/elevator/RailLink.h"
#include "traps/volumes/JumpBlock.h"

namespace {

/// The least distance and speed that count.
constexpr float k_MinDeltaMovement = 0.001f;

float ManhattanLength(Vec3 v)
{
    return std::abs(v.x) + std::abs(v.y) + std::abs(v.z);
}

}  // namespace

void TrapElevator::Describe(Fields<TrapElevator>& fields)
{
    fields.Inherit<Trap>();
    fields.Add("elevatorPlatform", &TrapElevator::elevatorPlatform);
    fields.Add("startRailLink", &TrapElevator::startRailLink);
    fields.Add("_moveAcceleration", &TrapElevator::_moveAcceleration);
    fields.Add("_snapAcceleration", &TrapElevator::_snapAcceleration);
    fields.Add("_deceleration", &TrapElevator::_deceleration);
    fields.Add("_maxVelocity", &TrapElevator::_maxVelocity);
    fields.Add("_landDistThreshold", &TrapElevator::_landDistThreshold);
    fields.Add("_waitToSnapTime", &TrapElevator::_waitToSnapTime);
    fields.Add("_zupletSnapK", &TrapElevator::_zupletSnapK);
    fields.Add("_repelSpeed", &TrapElevator::_repelSpeed);
    fields.Add("_inverted", &TrapElevator::_inverted);
    fields.Add("_blocked", &TrapElevator::_blocked);
    fields.Add("_audioTimeBeforeStop", &TrapElevator::_audioTimeBeforeStop);
    fields.Add("_trace", &TrapElevator::_trace);
    fields.Add("leftClip", &TrapElevator::leftClip);
    fields.Add("RightClip", &TrapElevator::RightClip);
    fields.Add("radius", &TrapElevator::radius);
}

void TrapElevator::OnCreate()
{
    Trap::OnCreate();
    _type = PlatformType::Elevator;
    _controlType = WidgetType::Spin;

    _allRailLinks = GetComponentsInChildren<RailLink>();
    // The frame methods use _nearestRailLink unchecked, so without a rail the component must not
    // stay enabled.
    if (_allRailLinks.empty() || !startRailLink || !startRailLink->_frontRailLink) {
        Log::Warning("[ElevatorController] {} has no rail to run on", name());
        SetEnabled(false);
        return;
    }
    _nearestRailLink = FindNearestRailLink();
    elevatorPlatform->snapDetector->onStaySnapZoneEvent.Subscribe(this, &TrapElevator::OnStaySnapZone);
    elevatorPlatform->snapDetector->onExitSnapZoneEvent.Subscribe(this, [this] { _snap = nullptr; });

    const Ref<Camera> camera = Camera::main();
    relativeDir = camera ? Sign(Dot(camera->object().right(), elevatorPlatform->object().forward())) : 1;
    // FrontDir points from the front neighbour to the stop, hence the minus: a start at x = 2 with
    // its front at x = 5 gives (1, 0, 0). ConfineToRail reads the result, so it has to come after.
    _frontDir = -startRailLink->FrontDir().normalized();
    ConfineToRail();

    if (WayTo(*_nearestRailLink).isZero())
        _nearestRailLink->ShowParticles(true);
}

// Leaves free the first world axis, in the order x, y, z, along which the rail extends, and
// freezes the rest. A direction of (0, 0, 1) leaves only z.
void TrapElevator::ConfineToRail()
{
    const Vec3 extent = Abs(_frontDir);
    const Freeze railAxis = extent.x > k_MinDeltaMovement   ? Freeze::PositionX
                            : extent.y > k_MinDeltaMovement ? Freeze::PositionY
                                                            : Freeze::PositionZ;
    body().SetFreeze(~railAxis);
}

RigidBody& TrapElevator::body() const
{
    return *elevatorPlatform->body;
}

Vec3 TrapElevator::WayTo(const RailLink& railLink) const
{
    return railLink.position() - body().position();
}

Ref<RailLink> TrapElevator::FindNearestRailLink() const
{
    return *std::min_element(_allRailLinks.begin(), _allRailLinks.end(), [this](const auto& a, const auto& b) {
        return ManhattanLength(WayTo(*a)) < ManhattanLength(WayTo(*b));
    });
}

void TrapElevator::OnWheelSpun(const MsgEvtWheelSpun& data)
{
    // While time stands still the history takes no messages, but the pressed state is still
    // followed.
    if (Time::scale() > 0)
        wheel.Add(data);
    pressed = data.pressed;
}

void TrapElevator::OnFrame()
{
    Move();
    CheckRailLink();
    if (_launchSfx)
        UpdateSound();
}

void TrapElevator::OnLateFrame()
{
    const RailLink& stop = *_nearestRailLink;
    // With the back neighbour at x = 0, the last stop at 4 and the platform at 4.2, the way is
    // -0.2 and BackDir is 4. The product of -0.8 shows the overrun, and the platform is put back
    // to 4.
    const bool isPastFront = !CanMoveFront() && Dot(WayTo(stop), stop.BackDir()) < 0;
    const bool isPastBack = !CanMoveBack() && Dot(WayTo(stop), stop.FrontDir()) < 0;
    if (isPastFront || isPastBack)
        body().object().SetPosition(stop.position());
}

bool TrapElevator::CanMoveFront() const
{
    if (_nearestRailLink->_frontRailLink)
        return true;
    // BackDir points from the back neighbour to this last stop, so the product is positive while
    // the platform is still short of it.
    const float room = Dot(WayTo(*_nearestRailLink), _nearestRailLink->BackDir());
    if (_trace)
        Log::Info("CanMoveFront-> dot: {}", room);
    return room > 0;
}

bool TrapElevator::CanMoveBack() const
{
    return _nearestRailLink->_backRailLink || Dot(WayTo(*_nearestRailLink), _nearestRailLink->FrontDir()) > 0;
}

void TrapElevator::Move()
{
    // The order is one of precedence: the wheel beats a snap, and a snap beats braking. A wheel
    // turned against an end of the rail counts as not moving the platform.
    const bool movedByUser = pressed && MoveByWheel();
    if (!movedByUser) {
        if (_snap)
            Snap();
        else if (body().velocity().length() > k_MinDeltaMovement)
            DeceleratePlatform();
        else
            StopPlatform();
    }
    if (_trace) {
        Log::Info("---Elevator---");
        Log::Info("movedByUser: {}", movedByUser);
        Log::Info("CanMoveFront: {}", CanMoveFront());
        Log::Info("CanMoveBack: {}", CanMoveBack());
        Log::Info("railLinkReached: {}", railLinkReached);
    }
}

bool TrapElevator::MoveByWheel()
{
    // A wheel held still gives 0 and asks for the front. Where that is free, the platform is held
    // in place and the wait for a snap keeps restarting.
    const float turn = averageSpeed() * relativeDir * (_inverted ? -1.0f : 1.0f);
    if (!(turn >= 0 ? CanMoveFront() : CanMoveBack()))
        return false;
    // StopPlatform leaves the body kinematic, which has to be undone before a velocity can carry
    // it.
    body().SetKinematic(false);
    // With the default values, an average speed of 0.1 gives 1, and one of 0.5 gives 5, which is
    // cut to 2.
    body().SetVelocity(_frontDir * Clamp(turn * _moveAcceleration, -_maxVelocity, _maxVelocity));
    _waitToSnapTimer = _waitToSnapTime;
    return true;
}

void TrapElevator::DeceleratePlatform()
{
    Trace("DeceleratePlatform");
    // By default a frame of 0.02 seconds takes off 0.3, so a full speed of 2 is gone in seven
    // frames. At an end of the rail the platform stops at once instead.
    if (Dot(body().velocity(), _frontDir) > 0 ? CanMoveFront() : CanMoveBack())
        body().SetVelocity(MoveTowards(body().velocity(), Vec3(), _deceleration * Time::delta()));
    else
        StopPlatform();
}

void TrapElevator::StopPlatform()
{
    Trace("OnPlatformStopped");
    body().SetKinematic(true);
}

void TrapElevator::OnStaySnapZone()
{
    // The timer is zero until the wheel first drives the platform, so no snap starts before that.
    // Once the wait has run out, later calls return here, and a snap is chosen once per drive.
    if (_waitToSnapTimer <= 0)
        return;
    _waitToSnapTimer -= Time::delta();
    const bool hasRested = _waitToSnapTimer <= 0;
    if (hasRested) {
        _snap = _nearestRailLink;
        _lastSnapDir = WayTo(*_snap).normalized();
    }
    _nearestRailLink->ShowParticles(hasRested);
}

void TrapElevator::Snap()
{
    const Vec3 way = WayTo(*_snap);
    // A way that has turned round since the last frame means that the platform passed the stop, so
    // it is placed there exactly.
    if (Dot(way, _lastSnapDir) <= 0 || way.length() < k_MinDeltaMovement) {
        body().object().SetPosition(std::exchange(_snap, nullptr)->position());
        body().SetVelocity({});
        Trace("Snap Finished");
        return;
    }
    _lastSnapDir = way.normalized();
    body().SetKinematic(false);
    body().SetVelocity(_lastSnapDir * std::min(Time::delta() * _snapAcceleration, _maxVelocity));
    Trace("Snap");
}

void TrapElevator::CheckRailLink()
{
    const Ref<RailLink> nearest = FindNearestRailLink();
    const Vec3 way = WayTo(*nearest);
    // After a change of stop the old direction belongs to another one, and comparing with it could
    // report a false arrival.
    if (std::exchange(_nearestRailLink, nearest) != nearest)
        _lastDirToNearestRailLink = way;

    // An arrival is not reported again until the platform is at least _landDistThreshold away. The
    // stored direction starts at zero, so the first check of the starting stop counts as an
    // arrival and opens its jump blocks.
    if (railLinkReached)
        railLinkReached = way.length() < _landDistThreshold;
    else if (Dot(way, _lastDirToNearestRailLink) <= 0)
        OnRailLinkReached();
    _lastDirToNearestRailLink = way;
}

void TrapElevator::OnRailLinkReached()
{
    RailLink& stop = *_nearestRailLink;
    if (_trace)
        Trace("OnRailLinkReached: " + stop.name());
    stop.EnableJumpBlocks(true);
    for (const Ref<JumpBlock>& block : stop.jumpBlocks) {
        // Taken off first, so that a stop reached again does not call the handler twice for one
        // jump.
        block->onZupletJumpEvent.Unsubscribe(this, &TrapElevator::OnCharacterJumpInside);
        block->onZupletJumpEvent.Subscribe(this, &TrapElevator::OnCharacterJumpInside);
    }
    if (stop.IsOneWay())
        body().object().SetPosition(stop.position());
    body().SetVelocity({});
    railLinkReached = true;
    onReachedRailLinkEvent(_nearestRailLink);
}

Vec3 TrapElevator::velocity(Character& character)
{
    if (!enabled() || !characterInside)
        return {};
    if (characterInside != &character)
        return (character.position() - characterInside->position()).WithY(0).normalized() * _repelSpeed;
    if (zupletAtCenter)
        return body().velocity();

    const Vec3 toCenter = body().position() - character.position();
    // Once centred, the rider moves exactly with the platform until the next jump aboard. Before
    // that, being 0.2 off the middle adds a speed of 2 towards it by default.
    zupletAtCenter = toCenter.length() < k_MinDeltaMovement;
    return body().velocity() + toCenter * _zupletSnapK;
}

void TrapElevator::OnCharacterStayOnElevator(Character& character)
{
    if (characterInside)
        return;
    // Closes the jump blocks of all the stops, but a later arrival opens those of its own stop
    // again, rider or not.
    for (const Ref<RailLink>& stop : _allRailLinks)
        stop->EnableJumpBlocks(false);
    characterInside = character;
    Log::Info("[ElevatorController] New character inside: {}", character.name());
}

void TrapElevator::OnCharacterExitsElevator(Ref<Character> character)
{
    if (character != characterInside)
        return;
    for (const Ref<RailLink>& stop : _allRailLinks)
        stop->EnableJumpBlocks(true);
    characterInside = nullptr;
    Log::Info("[ElevatorController] Releasing characterInside");
}

void TrapElevator::OnLevelFinished()
{
    Trap::OnLevelFinished();
    StopPlatform();
    SetEnabled(false);
}

void TrapElevator::OnDeviceDisconnected()
{
    Trap::OnDeviceDisconnected();
    StopPlatform();
    StopSound();
    pressed = false;
}

void TrapElevator::OnGamePaused()
{
    // The phone shows the pause screen now, so the finger's release will never be reported.
    pressed = false;
    KillAllInputEffects();
    if (const auto sound = channel())
        sound->Pause();
}

void TrapElevator::OnGameResumed()
{
    if (const auto sound = channel())
        sound->Resume();
}

void TrapElevator::UpdateSound()
{
    if (_audioTimer > 0)
        _audioTimer -= Time::unscaledDelta();
    if (!pressed || averageSpeed() == 0) {
        // A sound that has begun lasts at least _audioTimeBeforeStop: if the spin ends after 0.2
        // seconds, it plays on for 0.3 more by default.
        if (_audioTimer <= 0)
            StopSound();
        return;
    }

    // Goes by the wheel's own direction, before relativeDir and _inverted are applied.
    const auto& wanted = averageSpeed() < 0 ? leftClip : RightClip;
    const auto audio = MainSystem::audioManager();
    if (audio && (!channel() || playingClip != wanted)) {
        // Has to come before playingClip changes, since channel() would no longer recognise the
        // old source and it would play on.
        StopSound();
        playingClip = wanted;
        audioSource = audio->PlaySfx(wanted, true);
        _audioTimer = _audioTimeBeforeStop;
    }
    if (const auto sound = channel())
        sound->SetVolume(std::abs(averageSpeed()) / _maxVelocity);
}

void TrapElevator::StopSound()
{
    if (const auto sound = channel())
        sound->Stop();
    audioSource = nullptr;
}

Ref<SoundSource> TrapElevator::channel() const
{
    return audioSource && audioSource->clip() == playingClip ? audioSource : nullptr;
}

void TrapElevator::Trace(std::string_view line) const
{
    if (_trace)
        Log::Info("{}", line);
}
