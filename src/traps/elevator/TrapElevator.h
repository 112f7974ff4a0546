#pragma once

#include "traps/Trap.h"
#include "traps/elevator/WheelHistory.h"

class ElevatorPlatform;
class RailLink;
class RigidBody;
class SoundSource;

/// A platform for one, which a player drives along a rail by spinning a wheel.
class TrapElevator final : public Trap {
public:
    static void Describe(Fields<TrapElevator>& fields);

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDeactivate() override { StopSound(); }

    Vec3 velocity(Character& character) override;
    void OnWheelSpun(const MsgEvtWheelSpun& data) override;
    void OnLevelFinished() override;
    void OnDeviceDisconnected() override;
    void OnGamePaused() override;
    void OnGameResumed() override;

    Ref<RailLink> nearestRailLink() const { return _nearestRailLink; }
    float averageSpeed() const { return radius * wheel.rate(); }
    /// The creature has settled on the platform. It becomes the rider unless there is one.
    void OnCharacterStayOnElevator(Character& character);
    void OnCharacterExitsElevator(Ref<Character> character);

    Ref<ElevatorPlatform> elevatorPlatform;
    /// How far from a stop the platform counts as having left it.
    float _landDistThreshold = 1;
    /// Set by the rider while it is hurt.
    bool _blocked = false;

    Event<Ref<RailLink>> onReachedRailLinkEvent;

private:
    RigidBody& body() const;
    Vec3 WayTo(const RailLink& railLink) const;
    Ref<RailLink> FindNearestRailLink() const;
    void ConfineToRail();
    bool CanMoveFront() const;
    bool CanMoveBack() const;

    void Move();
    bool MoveByWheel();
    void DeceleratePlatform();
    void StopPlatform();
    void OnStaySnapZone();
    void Snap();

    void CheckRailLink();
    void OnRailLinkReached();
    void OnCharacterJumpInside() { zupletAtCenter = false; }

    void UpdateSound();
    void StopSound();
    /// The channel of the movement sound, unless it has been given to another sound since.
    Ref<SoundSource> channel() const;
    void Trace(std::string_view line) const;

    Ref<RailLink> startRailLink;   // its front neighbour gives the rail's direction
    float _moveAcceleration = 10;  // platform speed for each unit of `averageSpeed`
    float _snapAcceleration = 10;  // times the frame's length, the speed of creeping onto a stop
    float _deceleration = 15;
    float _maxVelocity = 2;
    float _waitToSnapTime = 1;  // seconds
    float _zupletSnapK = 10;    // how hard the rider is drawn to the middle
    float _repelSpeed = 10;     // of anybody else on the platform
    bool _inverted = false;
    float _audioTimeBeforeStop = 0.5f;  // real seconds
    bool _trace = false;
    std::shared_ptr<AudioClip> leftClip, RightClip;
    float radius = 1;  // from degrees a second to `averageSpeed`

    std::vector<Ref<RailLink>> _allRailLinks;
    Ref<RailLink> _nearestRailLink;
    Vec3 _lastDirToNearestRailLink;
    bool railLinkReached = false;
    Vec3 _frontDir;
    float relativeDir = 1;  // -1 when the front lies to the left on the screen

    Ref<RailLink> _snap;
    Vec3 _lastSnapDir;
    float _waitToSnapTimer = 0;

    Ref<Character> characterInside;
    bool zupletAtCenter = false;

    WheelHistory wheel;
    bool pressed = false;

    Ref<SoundSource> audioSource;
    std::shared_ptr<AudioClip> playingClip;
    float _audioTimer = 0;
};
