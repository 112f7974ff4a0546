/*
 * Gathers the level's viruses once, in Init, shuffles them, and answers later questions from that
 * one list. Nothing is taken out of the list afterwards, so the queries filter it by what they
 * need. Those that return several viruses work on a copy and leave the shared order alone.
 */
#include "level/VirusInGameManager.h"

#include "creatures/CharacterState.h"
#include "creatures/CharacterStates.h"
#include "creatures/virus/VirusPS4.h"
#include "engine/scene/Scenes.h"
#include "foundation/effects/GridShadingController.h"
#include "foundation/helpers/HArray.h"
#include "level/GameState.h"
#include "level/virus_events/VirusEventLauncher.h"

void VirusInGameManager::Describe(Fields<VirusInGameManager>& fields)
{
    fields.Add("gameState", &VirusInGameManager::gameState);
}

void VirusInGameManager::Init()
{
    allViruses = Scenes::FindAll<VirusPS4>();
    HArray::Suffle(allViruses);
    for (const auto& virus : allViruses) {
        // The shading is optional, and is set up before its virus. The event comes last, so that
        // its handlers receive a virus that has been through Init.
        if (const auto shading = virus->GetComponentInChildren<GridShadingController>())
            shading->Init();
        virus->Init(gameState);
        onVirusSpawnedEvent(*virus);
    }
}

bool VirusInGameManager::IsAlive(const Ref<VirusPS4>& virus)
{
    // An empty reference counts as dead, and is tested first so that the object is never asked for
    // through it.
    return virus && virus->object().activeSelf();
}

int VirusInGameManager::GetNumVirusesAlive() const
{
    // Asked every frame, so counted where they lie.
    return static_cast<int>(std::ranges::count_if(allViruses, IsAlive));
}

std::vector<Ref<VirusPS4>> VirusInGameManager::GetLivingViruses() const
{
    auto living = allViruses;
    std::erase_if(living, [](const Ref<VirusPS4>& virus) { return !IsAlive(virus); });
    return living;
}

Ref<VirusPS4> VirusInGameManager::GetRandomAngryVirus() const
{
    // The randomness comes from the shuffle in Init, not from this search, which takes the last
    // match. If only the first two of three viruses can get angry, the second is returned, and
    // again on each call until a flag changes.
    const auto last = std::find_if(allViruses.rbegin(), allViruses.rend(), [](const Ref<VirusPS4>& virus) {
        return virus && virus->virusEventLauncher->canGetAngry;
    });
    return last == allViruses.rend() ? nullptr : *last;
}

std::vector<Ref<VirusPS4>> VirusInGameManager::GetNotAngryViruses() const
{
    auto calm = GetLivingViruses();
    // No test for an empty reference is needed, because GetLivingViruses has dropped those. What
    // remains are viruses that cannot get angry or have been told to stop.
    std::erase_if(calm, [](const Ref<VirusPS4>& virus) {
        return virus->virusEventLauncher->canGetAngry && !virus->virusEventLauncher->bStopGetAngry;
    });
    return calm;
}

bool VirusInGameManager::AnyCurrentState(detail::ComponentTest test) const
{
    return std::ranges::any_of(allViruses, [test](const Ref<VirusPS4>& virus) {
        // A virus that has no current state yet matches no state.
        return virus && virus->states->currentState && test(*virus->states->currentState);
    });
}
