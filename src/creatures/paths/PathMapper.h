#pragma once

#include "creatures/paths/WaySegment.h"

class CharacterStates;
class PathFinder;
class PathManager;
class VirusPS4;
class ZupletPS4;

/// One creature's place in the traffic.
struct CharacterMap {
    static constexpr float kNobody = std::numeric_limits<float>::infinity();

    void ClearDistances();
    /// Keeps the obstacle if it is the nearest so far on its side.
    void Record(bool isAhead, float distance, Ref<SceneObject> obstacle);

    Ref<SceneObject> trans;
    WaySegment segment;
    Vec3 nearestPoint;
    std::size_t nearSegment = std::numeric_limits<std::size_t>::max();  // the nearest last frame, by its number
    /// Near enough to the network this frame to stand in the way of others.
    bool isInTraffic = false;
    Ref<PathFinder> pathFinder;
    Ref<CharacterStates> states;
    /// Along the network to the nearest creature; a dead end behind counts too.
    float distFront = kNobody, distBack = kNobody;
    Ref<SceneObject> obstacleFront, obstacleBack;
};

/// Measures each frame how much room every walker has ahead and behind. Zuplets and viruses ignore each other.
class PathMapper final : public Component {
public:
    /// Before the level root, which announces the viruses as it fills its pools.
    static constexpr int kRunOrder = -1000;

    using CharacterMap = ::CharacterMap;

    void OnCreate() override;
    void OnFrame() override;

    void RegisterZuplet(ZupletPS4& zupletPS4);
    void UnregisterZuplet(ZupletPS4& zupletPS4);
    void RegisterVirus(VirusPS4& virusPS4);
    void UnregisterVirus(VirusPS4& virusPS4);
    /// Null for a creature that is not mapped.
    std::shared_ptr<CharacterMap> GetMap(const SceneObject& creature) const;

private:
    using Maps = std::vector<std::shared_ptr<CharacterMap>>;

    void SubscribeToLevel();
    void CollectJumpBlockWayPoints();
    static Maps::const_iterator FindMap(const Maps& maps, const SceneObject& creature);
    static void CreateNewCharacterMap(Maps& maps, Character& character);
    static void RemoveMap(Maps& maps, const Character& character);
    void UpdateMaps(Maps& maps);
    void UpdateZupletMapDistances(const Maps& maps, CharacterMap& characterMap);
    /// `direction` goes from the walker's source to its target.
    void ComputeWayToZuplet(CharacterMap& from, const CharacterMap& to, Vec3 direction);
    bool IsClosedEnd(Ref<WayPoint> wayPoint) const;
    const std::vector<Ref<WayPoint>>& WayBetween(WayPoint& from, WayPoint& to);

    /// Whether any waypoint's links differ from those of the frame before, or lead somewhere not looked at.
    bool HaveLinksChanged();

    /// A way found while the links were those of that number. Walkers that share a target ask for the same ways, and
    /// a search goes by the links alone, which rarely change in play, so each is searched again only after they have.
    struct FoundWay {
        std::vector<Ref<WayPoint>> way;
        int links = -1;
    };
    struct WayEndsHash {
        std::size_t operator()(const std::pair<const WayPoint*, const WayPoint*>& ends) const;
    };

    Ref<PathManager> pathManager;
    Maps zupletMaps, virusMaps;
    std::vector<Ref<WayPoint>> nearJumpBlockWPs;
    // Only looked up, never walked through, so the order of the table does not matter.
    std::unordered_map<std::pair<const WayPoint*, const WayPoint*>, FoundWay, WayEndsHash> foundWays;
    // Every waypoint of the network, its number of links and where each leads, as this and the last frame that needed
    // a way saw them, and the number of the links that ways are found in now.
    std::vector<std::uintptr_t> links, linksBefore;
    int linksNumber = 0;
    bool areLinksChecked = false;
};
