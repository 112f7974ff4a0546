/*
 * Turns what happens in play into trophies. When the active scene has loaded, it looks for the
 * objects that raise events, such as the playing substate, the viruses and the win scene, and
 * subscribes to them; Zuplets are hooked one by one as they spawn. The handlers either add one to
 * a saved statistic through Count or test a condition and call Award. A doubled subscription would
 * count double, so the hooks on these objects go through SubscribeOnce.
 */
#include "progression/TrophyChecker.h"

#include "creatures/CharacterStates.h"
#include "creatures/generation/ZupletSkin.h"
#include "creatures/states/Ouching.h"
#include "creatures/virus/VirusPS4.h"
#include "creatures/virus/states/VirusOuching.h"
#include "creatures/zuplet/ItemCollector.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/scene/Scenes.h"
#include "frontend/rewards/HubNewZuplet.h"
#include "frontend/rewards/NewZuplet.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/VirusInGameManager.h"
#include "level/results/WinScene.h"
#include "level/substates/PlayingSubstate.h"
#include "platform/save/SaveHandler.h"
#include "progression/GameProgression.h"
#include "traps/items/PowerUp.h"

namespace {

// The counter comes as a member pointer and is looked up in the save on each call, so no reference
// into the save is kept between events.
void Count(int UserStats::*counter, int goal, Trophies trophy)
{
    GameProgression::instance->CheckTrophy(SaveHandler::instance->saveData().userStats.*counter, goal, trophy);
}

void Award(Trophies trophy)
{
    GameProgression::instance->UnlockTrophyIfNotUnlocked(trophy);
}

/// A Zuplet that gets an extra life spawns again, and must not count double from then on.
template <class AnyEvent, class Method>
void SubscribeOnce(AnyEvent& event, TrophyChecker* checker, Method method)
{
    // On the first call there is nothing to remove yet, so Unsubscribe has to put up with that.
    event.Unsubscribe(checker, method);
    event.Subscribe(checker, method);
}

}  // namespace

void TrophyChecker::OnCreate()
{
    Scenes::onSceneLoaded().Subscribe(this, [this](Scene& scene, LoadMode) { OnSceneLoaded(scene); });
}

void TrophyChecker::OnSceneLoaded(Scene& scene)
{
    // A scene loaded beside the active one is passed over.
    if (&scene != &Scenes::active())
        return;
    if (LevelCommon::Get())
        AttachToLevel();
    if (const auto birth = Scenes::Find<NewZuplet>(Search::All))
        SubscribeOnce(birth->onZupletBornEvent, this, &TrophyChecker::OnZupletBorn);
}

void TrophyChecker::AttachToLevel()
{
    PlayingSubstate& playing = *LevelCommon::playingSubstate();
    SubscribeOnce(playing.onZupletSpawnedEvent, this, &TrophyChecker::OnZupletSpawned);
    SubscribeOnce(playing.onZupletDeadEvent, this, &TrophyChecker::OnZupletDead);
    SubscribeOnce(playing.onVirusDeadEvent, this, &TrophyChecker::OnVirusDead);
    SubscribeOnce(playing.onSeedRescuedEvent, this, &TrophyChecker::OnSeedRescued);
    SubscribeOnce(playing.onGiftCatchedEvent, this, &TrophyChecker::OnGiftCatched);

    // The viruses are taken from the manager's list as it stands when the scene has loaded.
    for (const auto& virus : LevelCommon::gameState()->virusInGameManager->GetAllViruses())
        SubscribeOnce(virus->states->onStateChangedEvent, this, &TrophyChecker::OnVirusStateChanged);
    if (const auto winScene = Scenes::Find<WinScene>(Search::All))
        SubscribeOnce(winScene->onPlayersDancingEvent, this, &TrophyChecker::OnPlayersDancing);
}

void TrophyChecker::OnZupletSpawned(ZupletPS4& zuplet)
{
    SubscribeOnce(zuplet.states->onStateChangedEvent, this, &TrophyChecker::OnZupletStateChanged);
    // Relies on an ItemCollector being somewhere below the Zuplet.
    SubscribeOnce(zuplet.GetComponentInChildren<ItemCollector>(Search::All)->onItemCatchedEvent, this,
                  &TrophyChecker::OnItemCatched);
}

void TrophyChecker::OnZupletStateChanged(Ref<CharacterState> /*previous*/, Ref<CharacterState> current)
{
    // Counted on the change into the state, so one stay in it counts once, however long it lasts.
    if (current.As<ZupletOuching>())
        Count(&UserStats::numZupletsOuchs, TrophiesGoals::kZupletsHopperGoal, Trophies::ZUPLETS_HOPPER);
}

void TrophyChecker::OnVirusStateChanged(Ref<CharacterState> /*previous*/, Ref<CharacterState> current)
{
    if (current.As<VirusOuching>())
        Count(&UserStats::numVirusOuchs, TrophiesGoals::kVirusHopperGoal, Trophies::VIRUS_HOPPER);
}

void TrophyChecker::OnZupletDead()
{
    Count(&UserStats::numZupletsKilled, TrophiesGoals::kZupletMemorialGoal, Trophies::ZUPLET_MEMORIAL);
}

void TrophyChecker::OnVirusDead()
{
    Count(&UserStats::numVirusKilled, TrophiesGoals::kAntivirusGoal, Trophies::ANTIVIRUS);
}

void TrophyChecker::OnSeedRescued()
{
    Count(&UserStats::numSeedsCollected, TrophiesGoals::kDigitalFarmGoal, Trophies::DIGITAL_FARM);
}

void TrophyChecker::OnGiftCatched()
{
    Count(&UserStats::numGiftsCatched, TrophiesGoals::kHappyZupbirthdayGoal, Trophies::HAPPY_ZUPBIRTHDAY);
}

void TrophyChecker::OnItemCatched(ZupletItem& item)
{
    // Items that are not power-ups give null here. A teleport counts as soon as it is caught,
    // whatever becomes of the Zuplet afterwards.
    const auto* powerUp = dynamic_cast<const PowerUp*>(&item);
    if (powerUp && powerUp->powerUpType == PowerUpType::Teleport)
        Count(&UserStats::numZupletsRescuedWithPowerup, TrophiesGoals::kBackItUpGoal, Trophies::BACK_IT_UP);
}

void TrophyChecker::OnPlayersDancing(float danceTimer)
{
    // A timer of 179.9 is not enough, 180 is. Later reports of the same dance do no harm, as Award
    // leaves an unlocked trophy alone.
    if (danceTimer >= TrophiesGoals::kDanceChallengeGoal)
        Award(Trophies::DANCE_CHALLENGE);
}

void TrophyChecker::OnZupletBorn(NewZuplet& sequence)
{
    // Looks at how many creatures the save holds now, not at how many were ever made.
    if (std::ssize(SaveHandler::instance->saveData().zuplets) >= TrophiesGoals::kZupletsMakerGoal)
        Award(Trophies::ZUPLETS_MAKER);

    constexpr std::pair<ZupletShape, Trophies> kFamilies[] = {
        {ZupletShape::Square, Trophies::FAMILY_MATTERS},
        {ZupletShape::Triangle, Trophies::FAMILY_REALLY_MATTERS},
        {ZupletShape::Sphere, Trophies::FAMILY_MATTERS_A_LOT},
    };
    // The families are counted in the crowd that the birth sequence shows, not in the save. With
    // 19 squares and 20 triangles in it, only FAMILY_REALLY_MATTERS is awarded.
    const HubZuplets::Skins& crowd = sequence.hubNewZuplet->_skins;
    for (const auto& [shape, trophy] : kFamilies)
        if (std::ranges::count(crowd, shape, &ZupletSkin::GetShape) >= TrophiesGoals::kFamilyMattersGoal)
            Award(trophy);
}
