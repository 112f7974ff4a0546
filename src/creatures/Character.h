#pragma once

#include "engine/scene/Component.h"
#include "level/camera/Shake.h"
#include "traps/Platform.h"

class AnimatorControllerWrapper;
class CharacterDetector;
class CharacterFX;
class CharacterState;
class Collider;
class CharacterStates;
class FloorDetector;
class GameState;
class GridShadingController;
class HatCollider;
class ObstacleDetector;
class PathFinder;
class RigidBody;
class RotationInterpolator;
class SpringWayPoint;
class TeleportController;
class Trap;
class TrapBehaviour;
class WayPoint;
class ZupletShadowProjector;
struct GridShadingConfig;

/// What Zuplets and viruses share: a body that turns what its sensors and its walker report into state events.
class Character : public Component {
public:
    static void Describe(Fields<Character>& fields);

    /// Binds it to the level. The pools call this once, before its first frame.
    virtual void Init(Ref<GameState> state);
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

    virtual void OnAppearingPipeExit();
    virtual void OnFloorLost();
    virtual void OnFloorLostForce();
    virtual void OnFloorRecovererd();
    /// It has fallen onto that creature's head.
    virtual void OnCharacterBellow(Character& characterBellow);
    /// Takes it out of play: no more walking or floor sensing, and at most a ghost's collisions.
    virtual void OnGoingToBeRemoved(bool makeItKinematic, bool enableCollisions, bool bChangeLayer);
    virtual bool IsTouchingGround() const;
    /// The end of dying.
    virtual void OnDeath();

    virtual void OnCrushed(float timeToShadeOut);
    virtual void OnFallingDead(float timeToShadeOut);
    virtual void OnOuchingDead(float timeToShadeOut);
    virtual void OnDrawn(float timeToShadeOut);
    virtual void OnNonWalkableFloorDeath(float timeToShadeOut);
    virtual void OnDeathByProjectile(float timeToShadeOut);

    virtual void OnPlatformTypeChanged(PlatformType platformType, Ref<Platform> platform);
    virtual void OnWayPointReached(WayPoint& wayPoint);
    virtual void OnWayPointTargetSet(SceneObject& zupletObj, WayPoint& srcWP, WayPoint& targetWP);
    virtual void ShadeExit(const GridShadingConfig& gridShadingConfig);

    // What the shared states need to know of a creature's kind.
    virtual bool isVirus() const { return false; }
    virtual bool canFly() const { return false; }
    /// It idles wherever others would walk.
    virtual bool isStationary() const { return false; }

    bool isObstacleFront() const;
    bool isObstacleBack() const;
    bool isSomethingFrontPath() const;
    bool isSomethingBackPath() const;
    /// On an elevator or a belt, where a Zuplet dances instead of walking.
    bool isOnRide() const;

    /// Bounces back in mid-air.
    void ChangeDirection();
    void makeJump(Vec3 velocity);
    /// Turns side-on if it would otherwise show the camera its back.
    void OrientateToCameraOnPath();
    void RemoveTrapBehaviour();
    void OnTeleportEject(Ref<SceneObject> obj);
    void OnExitTubeLand();

    /// Where events for this creature go: `character.currentState().jump(velocity)`.
    CharacterState& currentState() const;
    Ref<RigidBody> rigidBody() const { return _rigidBody; }
    /// Its own first collider, its body's. Traps ask for it every frame, so it is looked up again only once the one
    /// found has gone: a collider added later comes after it.
    Ref<Collider> bodyCollider() const;
    Ref<PathFinder> pathFinder() const { return _pathFinder; }
    Ref<AnimatorControllerWrapper> animatorWrapper() const { return _animatorWrapper; }
    Ref<RotationInterpolator> rotInterpolator() const { return _rotInterpolator; }
    Ref<CharacterFX> characterFX() const { return _characterFX; }

    Ref<AnimatorControllerWrapper> _animatorWrapper;
    Ref<PathFinder> _pathFinder;
    Ref<RigidBody> _rigidBody;
    Ref<FloorDetector> _floorDetector;
    Ref<CharacterDetector> _characterDetector;
    Ref<ObstacleDetector> _obstacleDetector;
    Ref<RotationInterpolator> _rotInterpolator;
    Ref<CharacterFX> _characterFX;
    Ref<CharacterStates> states;
    Ref<GridShadingController> gridShadingController;
    Ref<ZupletShadowProjector> zupletShadowProjector;
    /// Above the head, where the HUD puts its markers.
    Ref<SceneObject> indicatorUI;
    Shake::TShakeParams _onDeathShake;
    float minDistanceToSomeoneBellow = 0.35f;

    Ref<GameState> gameState;
    PlatformType _currentPlatformType = PlatformType::None;
    Ref<Platform> _currPlatform;
    Ref<TeleportController> _teleportController;
    /// While a fan holds it, it does not bounce off obstacles.
    bool bInFan = false;

    Event<Character&> onChangeDirection;

    /// Shakes the main camera, if it can be shaken.
    static void ShakeCamera(const Shake::TShakeParams& parameters);

private:
    template <class T>
    void AddTrapBehaviour(Trap& trapController);
    void LeavePlatform();
    void EnterPlatform();
    void FollowArrow(WayPoint& wayPoint);
    void EnterTeleportCabin(const WayPoint& wayPoint);
    void AskToPass(WayPoint& wayPoint);
    void ReleaseSpring();

    float ouchLandingTime = 1.5f;  // of the hop off another creature, in seconds
    float ouchLandingDistance = 1;
    float minDistanceToSomeoneInFront = 1;
    float minDistanceToSomeoneBehind = 1.5f;
    float bounciness = 0.5f;  // the share of its speed that survives a bounce

    Ref<TrapBehaviour> _trapBehaviour;
    Ref<HatCollider> hatCollider;
    mutable Ref<Collider> _bodyCollider;
    Ref<SpringWayPoint> reservedSpring;
    Ref<Character> lastCharacterBellow;
    int numOuchingsOnSameZuplet = 0;
};
