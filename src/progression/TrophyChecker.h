#pragma once

#include "engine/scene/Component.h"

class CharacterState;
class NewZuplet;
class ZupletItem;
class ZupletPS4;

/// The service that listens in on every level and every birth, and counts what happens there towards the trophies.
class TrophyChecker final : public Component {
public:
    void OnCreate() override;

private:
    void OnSceneLoaded(Scene& scene);
    void AttachToLevel();

    void OnZupletSpawned(ZupletPS4& zuplet);
    void OnZupletStateChanged(Ref<CharacterState> previous, Ref<CharacterState> current);
    void OnVirusStateChanged(Ref<CharacterState> previous, Ref<CharacterState> current);
    void OnZupletDead();
    void OnVirusDead();
    void OnSeedRescued();
    void OnGiftCatched();
    void OnItemCatched(ZupletItem& item);
    void OnPlayersDancing(float danceTimer);
    void OnZupletBorn(NewZuplet& sequence);
};
