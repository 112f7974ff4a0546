#pragma once

#include "traps/Platform.h"

/// A ring of rays under a creature that tells whether it has a floor, and which kind of platform that is.
class FloorDetector final : public Component {
public:
    /// The vote when every ray hit something that is no platform.
    static constexpr auto kNoVotes = static_cast<PlatformType>(-1);

    using OnFloorLosedDelegate = Event<>;
    using OnFloorRecoveredDelegate = Event<>;
    using OnFloorLosedForceDelegate = Event<>;
    using OnPlatformTypeChangedDelegate = Event<PlatformType, Ref<Platform>>;

    static void Describe(Fields<FloorDetector>& fields);

    void OnBegin() override { OnFloorRecovered(); }
    void OnPhysicsStep() override { RayCastFloor(); }

    void OnFloorLost();
    void OnFloorRecovered();
    void OnChangePlatformType(PlatformType platformType);
    /// Reports no platform and no floor, whatever the rays say.
    void ForceLost();
    /// Call it every frame to have a creature that has been off the floor for a moment hop clear.
    void FloorLostForce();

    /// Every ray that hit, hit something tagged "Walkable".
    bool FloorIsWalkable() const;
    std::vector<Ref<SceneObject>> GetRayCastedPlatforms() const;
    /// With `exclusive`, a lower type that also got a vote makes it false.
    bool IsPartiallyOnPlatformType(PlatformType platformType, bool exclusive) const;
    bool IsCompletelyInsidePlartformType(PlatformType platformType) const;

    bool _hasFloor = false;
    bool _noRaysHittingFloor = false;
    PlatformType _currPlatformType = PlatformType::None;
    Ref<Platform> _currPlatform;
    Vec3 posBeginFloorLost, actualPosFloorLost;

    OnFloorLosedDelegate onFloorLosedEvent;
    OnFloorRecoveredDelegate onFloorRecoveredEvent;
    OnFloorLosedForceDelegate onFloorLosedForceEvent;
    /// Comes before the floor event of the same step.
    OnPlatformTypeChangedDelegate onPlatformTypeChangedEvent;

private:
    static constexpr std::size_t kPlatformTypes = static_cast<std::size_t>(PlatformType::Void) + 1;

    void RayCastFloor();
    PlatformType GetSurface();
    Ref<Platform> FindPlatform(PlatformType platformType) const;

    bool _always_hasFloor = false;
    LayerMask _collisionMask;
    int _numRays = 3;
    float _radius = 0.2f;
    float _distFromFloor = 0.3f;  // how high above the feet the rays start
    float _distToFloor = 0.6f;    // their length
    int _minRaysToHasFloor = 1;

    std::vector<Ref<SceneObject>> _hits;  // one for each ray, empty for a miss
    std::vector<Vec3> _spokes;            // the rays' ways out from the middle, kept while their number stays
    std::array<int, kPlatformTypes> _platformTypeAmounts{};
    float timeLostFloor = 0;
};
