#pragma once

#include "creatures/Character.h"

class GameSubstate;
class PowerUp;
class PropDef;
class PropItem;
class SplinePath;

/// A Zuplet in a level: it tells the level when it is rescued or dies, and carries what it catches.
class ZupletPS4 final : public Character {
public:
    enum class ZupletFamily { Square, Sphere, Triangular };

    static void Describe(Fields<ZupletPS4>& fields);

    void Init(Ref<GameState> state) override;
    void OnBegin() override;
    void OnFrame() override;
    void OnCharacterBellow(Character& characterBellow) override;
    void OnDeath() override;
    void OnWayPointReached(WayPoint& wayPoint) override;
    void OnWayPointTargetSet(SceneObject& zupletObj, WayPoint& srcWP, WayPoint& targetWP) override;
    void ShadeExit(const GridShadingConfig& gridShadingConfig) override;

    void OnEatenByVirus();

    /// The hammer lasts until the creature leaves play.
    void OnPowerUpHammer(const PowerUp& powerUp);
    void OnPowerUpFreezeVirus(float seconds) { FreezeViruses(seconds); }
    void OnPowerUpAddTime(float seconds);
    void OnPowerUpExtraLife();
    void OnPowerUpExtraSpeed(float speed);
    void OnPowerUpTeleport(const SceneObject& target, Ref<SplinePath> spline);
    void OnPropItem(PropItem& item);
    void OnSeedSPItem();
    bool IsPowerUpAtive() const { return _powerUpHammerTimer > 0; }
    /// Takes the hammer out of its hand.
    void PowerUpDeactivateFinish();

    // The caller runs these, and they end by themselves if the creature goes first.
    Routine PropActivation(Ref<PropItem> item, std::shared_ptr<PropDef> propDef);
    Routine SeedSPActivation(Ref<SceneObject> seedTemplate);
    void CatchSceneObjectWithHands(Ref<SceneObject> itemTemplate);
    /// Shows or hides what it carries.
    void PropActivate(bool show);

    /// The props that it has won in this level.
    std::vector<std::shared_ptr<PropDef>> propDefs;
    bool seedCatched = false;
    Ref<SceneObject> itemCatched;
    /// The hammer in its hand.
    Ref<SceneObject> powerUpCatched;

    Event<std::shared_ptr<PropDef>> onPropCatchedEvent;

private:
    static Routine CoCarryWhenHandsAreFree(Ref<ZupletPS4> self, Ref<SceneObject> itemTemplate);
    GameSubstate& substate() const;
    Ref<SceneObject> hand() const;
    void EnterExitTube(const WayPoint& exit);
    void OnExitAnimationFinished();
    void OnLosePropCatched();
    void FreezeViruses(float seconds);
    void virusLaugh();

    ZupletFamily zupletFamily = ZupletFamily::Square;
    float armsBlendTime = 0.1f;  // seconds
    float _powerUpHammerTimer = 0;
};
