/*
 * Gives tests a menu with known worlds and short ways to each of its screens. The constructor
 * rebuilds the world list before the menu is opened; the Open functions then build on one another
 * by sending the first phone's clicks, and skip the steps already done. Part and Shows look at the
 * host's scene, MenuState at what a phone was last sent.
 */
#include "MenuParty.h"

#include "progression/GameProgression.h"
#include "progression/GameSession.h"
#include "progression/WorldServer.h"

#include <sstream>

MenuParty::MenuParty(Players players, WorldOptions options) : TestParty(players, std::move(options))
{
    save().userStats.firstTimePlaying = false;

    GameProgression& progression = *GameProgression::instance;
    // Empties the list and keeps its first world as the model, so the game must have at least one.
    const auto model = std::exchange(progression._allWorlds, {}).front();
    for (const auto id : {World::WorldID::Move, World::WorldID::Heat, World::WorldID::Cold}) {
        const auto& world = progression._allWorlds.emplace_back(std::make_shared<WorldServer>(*model));
        // Copying the WorldServer alone would leave the three with one shared World, and the id
        // set last would apply to all.
        world->worldBase = std::make_shared<World>(*model->worldBase);
        world->worldBase->worldID = id;
        world->worldBase->levels.assign(3, kLevelScene);
    }
    progression._allWorlds[2]->worldBase->seedsToUnlock = 50;
    progression.UnlockWorld(World::WorldID::Heat);
}

void MenuParty::OpenMenu()
{
    if (isInMenu())
        return;
    GameSession::instance->GoToMenu();
    RunThroughSceneChange();
}

void MenuParty::OpenWorlds()
{
    OpenMenu();
    // On the world page the same click would go on to the creature selection, so it is sent only
    // if the worlds are not showing.
    if (!Shows("WorldSelection"))
        Choose(0, true);
}

void MenuParty::OpenSelection()
{
    OpenMenu();
    // Has to come before OpenWorlds, which would click option 0 on this screen because the worlds
    // are not showing.
    if (Shows("CreatureSelection"))
        return;
    OpenWorlds();
    Choose(0, true);
}

void MenuParty::PlayLevel()
{
    OpenSelection();
    SendFromAll(msg::kConfirm);
    RunThroughSceneChange();
    RunUntilPlaying();
}

void MenuParty::Press(int phoneIndex, int id, Json members)
{
    phone(phoneIndex).Send(id, std::move(members));
    RunFrames(3);
}

void MenuParty::Browse(int phoneIndex, bool right)
{
    Press(phoneIndex, msg::kBrowse, {{"playerUID", -1}, {"zupletSelected", -1}, {"bRight", right}});
}

void MenuParty::Leave(int phoneIndex)
{
    phone(phoneIndex).Leave();
    RunFrames(3);
}

void MenuParty::Rejoin(int phoneIndex)
{
    phone(phoneIndex).Join();
    RunFrames(3);
}

Json MenuParty::MenuState(int phoneIndex)
{
    // The message carries the menu's state as a string of JSON, which needs parsing a second time.
    return Json::parse(phone(phoneIndex).Last(msg::kMenu).at("zupletsMenuState").get<std::string>());
}

SceneObject& MenuParty::Part(std::string_view path) const
{
    Ref<SceneObject> found = Scenes::active().holder();
    std::istringstream steps{std::string(path)};
    // Each name is looked for among the descendants of the last find, at whatever depth, so a path
    // may leave out levels in between.
    for (std::string step; std::getline(steps, step, '/');)
        found = found->FindDescendant(step);
    return *found;
}

bool MenuParty::Shows(std::string_view path) const
{
    return Part(path).activeInHierarchy();
}
