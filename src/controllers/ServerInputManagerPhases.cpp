// What the game calls on the hub to move the party on, and what the controllers are told then.
#include "controllers/ServerInputManager.h"

#include "controllers/phases/ServerStates.h"
#include "creatures/generation/ZupletSkin.h"
#include "foundation/MainSystemServer.h"
#include "foundation/helpers/HArray.h"
#include "level/LevelCommon.h"
#include "level/substates/GameSubstate.h"
#include "level/virus_events/ServerVirusEventsManager.h"
#include "platform/save/SaveHandler.h"
#include "progression/GameProgression.h"
#include "traps/controls/LevelControls.h"

#include <algorithm>

namespace {

constexpr std::int64_t kLevelStartBuzzMilliseconds = 250;

/// Null when the player holds no creature, or a damaged one.
std::shared_ptr<ZupletSkin> SelectedSkin(const DeviceConnection& player)
{
    // The index is tested against both ends before use. With three creatures saved, 0 to 2 give a
    // skin, while a negative number or 3 gives null. `std::ssize` is signed, so a negative
    // selection compares as expected.
    const auto& saved = SaveHandler::instance->saveData().zuplets;
    const bool isSaved = player.selectedZuplet >= 0 && player.selectedZuplet < std::ssize(saved);
    return isSaved ? saved[player.selectedZuplet].ToZupletSkin() : nullptr;
}

}  // namespace

// The phase changes first and the screens go out last, so what is sent reflects the final list of
// players: late joiners have been let in, and those who are offline have lost their seats.
void ServerInputManager::MenuStarted()
{
    states->SetState(states->zupletsMenuing);
    AddQueuedConnections();
    AddProfilingConnections();
    RemoveDisconnections();
    states->MenuStarted();
    states->currentState->SendState();
}

// Unlike `MenuStarted`, this leaves the tables alone: it admits no late joiners and gives up no
// seats.
void ServerInputManager::BackToMenu()
{
    states->SetState(states->zupletsMenuing);
    states->currentState->SendState();
    ClearReadyFlags();
}

// Everyone online has to choose again, so the old choice and any pending hand-over are wiped
// before the selector is shown. A player who is offline is not touched here and keeps the earlier
// selection.
void ServerInputManager::WorldSelected()
{
    states->SetState(states->selectingZuplets);
    for (const DevicePtr& device : onlineDevices()) {
        device->selectedZuplet = DeviceConnection::kNoZuplet;
        device->handOverPending = false;
        device->SendShowZupletSelector();
    }
}

void ServerInputManager::LoadingGame()
{
    states->SetState(states->loading);
    SendWaitingScreen(false);
}

// The steps build on one another. The controls are dealt before the indicators are created, so
// that these can show who holds what, and the buzz comes last, when each phone has been told that
// the game starts.
void ServerInputManager::LevelStarted(LevelControls& levelControls)
{
    states->SetState(states->playing);
    ForgetVirusEvents();
    ReassignMaster();
    ClearReadyFlags();
    DealControls(levelControls);
    levelControls.CreatePlayerIndicators();
    // The focus is checked only when the main system is the server's own kind; with another kind,
    // or none, the step is skipped.
    if (const auto root = MainSystem::instance.As<MainSystemServer>())
        root->CheckFocus();
    DeadFeedback(kLevelStartBuzzMilliseconds);
}

void ServerInputManager::DealControls(LevelControls& levelControls)
{
    // Offline players are dealt in too, so their controls wait for them. The shuffle works on a
    // copy and changes no seats.
    std::vector<DevicePtr> hands = players();
    // Every hand is emptied before the first control is dealt, so nobody carries a role over from
    // the last level.
    for (const DevicePtr& player : hands)
        player->roles.clear();
    Helpers::HArray::Suffle(hands);

    // As evenly as they go, the first hands taking what is left over.
    const int controlCount = static_cast<int>(levelControls.playerControls.size());
    const int handCount = static_cast<int>(hands.size());
    // Rounding up after subtracting `i` spreads the remainder. Five controls for three players
    // give 7/3, 6/3 and 5/3, that is 2, 2 and 1. Two controls for four players give 1, 1, 0 and 0.
    // The shares add up to the number of controls, and with no players the loop never divides.
    for (int i = 0; i < handCount; ++i) {
        levelControls.TakeControls(*hands[i], (controlCount - i + handCount - 1) / handCount);
        hands[i]->SendStartGame();
    }
}

void ServerInputManager::Pause()
{
    states->SetState(states->paused);
    states->currentState->SendState();
}

// The guard matters because the previous phase is only the right target while paused.
// Disconnections are processed after the phase is restored and before its screens are sent, so the
// screens match the players who remain.
void ServerInputManager::Resume()
{
    if (!states->isPaused())
        return;
    states->SetState(states->previousState);
    states->ProcessDisconnections();
    states->currentState->SendState();
}

// The level's status goes to those online first; then the virus events and the shared requests are
// cleared, so that neither outlives the level.
void ServerInputManager::EndLevel()
{
    states->SetState(states->endingLevel);
    for (const DevicePtr& device : onlineDevices())
        device->SendLevelStatus();
    ForgetVirusEvents();
    states->ResetInputAllAtOnce();
}

void ServerInputManager::ReceivingReward()
{
    states->SetState(states->receivingReward);
    SendWaitingScreen(true);
}

void ServerInputManager::SendWaitingScreen(bool showWatchTV)
{
    for (const DevicePtr& device : onlineDevices())
        device->SendShowWaitingScreen(showWatchTV, "", "");
}

void ServerInputManager::DeadFeedback(std::int64_t milliseconds)
{
    for (const DevicePtr& device : onlineDevices())
        device->SendDeadFeedback(milliseconds);
}

void ServerInputManager::ShowContinuePlaying()
{
    for (const DevicePtr& device : onlineDevices())
        device->SendShowContinuePlaying();
}

void ServerInputManager::VirusEventSoundAllFeedback()
{
    for (const DevicePtr& device : onlineDevices())
        device->SendVirusEventSoundAllFeedback();
}

void ServerInputManager::SendStateToMaster(const Json& zupletsMenuServerData)
{
    if (const DevicePtr device = master())
        device->SendShowZupletsMenu(zupletsMenuServerData);
}

// The state is remembered even when there is no master to send it to. After a call with 3 and no
// master, a later call with `kSameIntroState` sends 3 to whoever is master by then.
void ServerInputManager::SendFirstZupletsIntroStateToMaster(int state)
{
    if (state != kSameIntroState)
        zupletsIntroState = state;
    if (const DevicePtr device = master())
        device->SendFirstZupletsIntroState(zupletsIntroState);
}

// Only `TimeFaster` has an effect here, and only while a substate is running; every other type is
// dropped silently.
void ServerInputManager::AllAtOnceAction(AllAtOnceType type, bool status)
{
    if (const auto substate = LevelCommon::currentSubstate(); substate && type == AllAtOnceType::TimeFaster)
        substate->TimeFasterEvent(status);
}

// One online player without a usable skin ends the check. With nobody online `first` stays null,
// and no trophy is given.
void ServerInputManager::CheckSameLookTrophy()
{
    std::shared_ptr<ZupletSkin> first;
    for (const DevicePtr& device : onlineDevices()) {
        const auto skin = SelectedSkin(*device);
        if (!skin)
            return;
        const auto bareSlots = std::ranges::count(skin->propDefs, nullptr);
        if (first ? bareSlots > 0 || skin->propDefs != first->propDefs : bareSlots == std::ssize(skin->propDefs))
            return;
        if (!first)
            first = skin;
    }
    if (first)
        GameProgression::instance->UnlockTrophyIfNotUnlocked(Trophies::ZUPLET_BAND);
}

void ServerInputManager::ForgetVirusEvents()
{
    serverVirusEventsManager->virusesPs4.clear();
}
