#pragma once

#include "engine/scene/Component.h"

class GameState;
class TubeExit;
class ZupletPS4;
class ZupletsLevel;
struct ZupletSkin;

enum class ZupletInGameState { Unspawned, Spawned, Rescued, Dead };

/// Makes a level's Zuplets, and keeps each under the parent that stands for its state, in order of arrival.
class ZupletsInGameManager final : public Component {
public:
    static void Describe(Fields<ZupletsInGameManager>& fields);

    void Init();
    /// Adds a batch to those who wait in the tubes.
    void InitZuplets();
    /// Inactive creatures; a missing skin is replaced by a generated one.
    std::vector<Ref<SceneObject>> GenerateZuplets(const std::vector<std::shared_ptr<ZupletSkin>>& skins) const;
    void OnZupletInstantiated(SceneObject& zupletObj);
    void OnZupletInGameStateChanged(SceneObject& zupletObj, ZupletInGameState state);

    bool AnyZupletInState(ZupletInGameState state) const { return GetNumZupletsInState(state) > 0; }
    int GetNumZupletsInState(ZupletInGameState state) const;
    /// The one that has been in it longest; empty when there is none.
    Ref<ZupletPS4> GetZupletInState(ZupletInGameState state) const;
    /// By the time they have been in it, from 0 to `GetNumZupletsInState`; for going through them without a list.
    Ref<ZupletPS4> GetZupletInState(ZupletInGameState state, int index) const;
    std::vector<Ref<ZupletPS4>> GetAllZupletsInState(ZupletInGameState state) const;
    /// Those whose fate is still open.
    int GetNumTotalZupletsIngame() const;

    /// Whether a virus event may be thrown now.
    bool EveryZupletIsReadyToBeStunned() const;
    static bool ZupletIsReadyToBeTapped(const ZupletPS4& spawnedZuplet) { return !IsHeadingForExit(spawnedZuplet); }
    static bool IsHeadingForExit(const ZupletPS4& zuplet);

    std::vector<Ref<TubeExit>> exitTubes;
    Event<ZupletPS4&> onZupletCreatedEvent;

private:
    ZupletsLevel& level() const;
    Ref<SceneObject> ParentOf(ZupletInGameState state) const { return zupletsParents[static_cast<std::size_t>(state)]; }
    std::vector<Ref<SceneObject>> CreateBatch() const;
    void RemoveLeftOverZupletsOnParent(ZupletInGameState state);

    Ref<GameState> gameState;
    bool shufleGeneratedZuplets = true;
    std::array<Ref<SceneObject>, 4> zupletsParents;
    /// The creature of each child of a state's parent, by its place there, as last found. Asked every frame while the
    /// children move only when a creature's state changes, so a place is looked up again only once the creature kept
    /// for it is gone or stands for another child.
    mutable std::array<std::vector<Ref<ZupletPS4>>, 4> zupletsByPlace;
};
