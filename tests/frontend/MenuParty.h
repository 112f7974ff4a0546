#pragma once

#include "controllers/ServerInputManager.h"
#include "platform/save/SaveHandler.h"
#include "support/game/TestParty.h"

/// The messages of the menus and overlays, by what they are for.
namespace msg {
// To the host
constexpr int kAcceptMaster = 48, kReady = 58, kVoteAfterLevel = 63, kOption = 76, kConfirm = 78, kBrowse = 80,
              kPause = 88, kVote = 90, kRestart = 91, kExit = 92, kVolume = 93, kSoundScreen = 94, kBack = 95,
              kShake = 96, kLevel = 101, kUp = 103, kLeft = 104, kRight = 105, kDown = 106;
// To the phones
constexpr int kMenu = 50, kControls = 52, kResult = 57, kMasterOffer = 62, kSelector = 79, kVoteScreen = 87,
              kPaused = 89, kWait = 100;
}  // namespace msg

/// A party that goes through the real menu. Whatever the game ships with, it has three worlds of three small levels:
/// the first two are open, and the last wants 50 seeds.
class MenuParty : public TestParty {
public:
    static constexpr const char* kLevelScene = "fixtures/shut_door";

    /// Waits outside the menu, with the first-run intro behind it, so that a test can change the save first.
    explicit MenuParty(Players players = {}, WorldOptions options = {});

    // Each of these goes on from wherever the one before it ends, and does that one first if need be.
    void OpenMenu();
    void OpenWorlds();
    void OpenSelection();
    void PlayLevel();

    /// Sends the message, and lets the host answer.
    void Press(int phoneIndex, int id, Json members = Json::object());
    void Choose(int option, bool clicked) { Press(0, msg::kOption, {{"option", option}, {"clicked", clicked}}); }
    void ChooseLevel(int level) { Press(0, msg::kLevel, {{"data", Json{{"level", level}}.dump()}}); }
    void Browse(int phoneIndex, bool right = true);
    void Leave(int phoneIndex);
    void Rejoin(int phoneIndex);

    /// As it was last sent to that phone.
    Json MenuState(int phoneIndex = 0);
    Json WorldState() { return MenuState()["worldSelection"]["worldSelectionButtons"]; }
    bool Shows(std::string_view path) const;
    /// By descendants' names: "Card1/Chosen".
    SceneObject& Part(std::string_view path) const;
    DeviceConnection& Seat(int index) const { return *input().sortedConnections.at(index); }

    static ServerInputManager& input() { return *ServerInputManager::instance; }
    static SaveData& save() { return SaveHandler::instance->saveData(); }
    static bool isInMenu() { return Scenes::active().name() == "ZupletsMenu"; }

protected:
    /// Leaves the worlds and the save as they are.
    explicit MenuParty(FirstScene scene, WorldOptions options = {}) : TestParty(std::move(scene), std::move(options)) {}
};
