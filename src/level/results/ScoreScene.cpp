/*
 * Fills a stage with the team's creatures and owns the score display in front of it. Show collects
 * the skins, puts a creature into each place of the layout that suits the number of players, and
 * only then makes the stage visible. The display is built on the first call of scoreUI, which may
 * come before OnCreate. Subclasses can replace single steps, such as the choice of skins, and keep
 * the rest.
 */
#include "level/results/ScoreScene.h"

#include "controllers/ServerInputManager.h"
#include "creatures/generation/ZupletsFactory.h"
#include "creatures/generation/ZupletsGenerator.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiCanvas.h"
#include "foundation/MainSystem.h"
#include "foundation/helpers/ExtTransform.h"
#include "level/results/ScoreUI.h"
#include "platform/save/SaveHandler.h"
#include "progression/GameSession.h"

namespace {

constexpr int kTeamSize = 4;

/// Into the saved creatures.
std::vector<int> TeamInStageOrder()
{
    // If the players hold 5 and 2 and the selection is 2, 7, 5, -1, the result is 5, 2, 7: seats
    // first, then whoever is not yet in. Negative numbers mean no choice.
    std::vector<int> team;
    for (const DevicePtr& player : ServerInputManager::instance->deviceConnectionsList())
        if (player->selectedZuplet >= 0)
            team.push_back(player->selectedZuplet);
    for (const int index : GameSession::instance->zupletsSelected)
        if (index >= 0 && std::ranges::count(team, index) == 0)
            team.push_back(index);
    return team;
}

}  // namespace

void ScoreScene::Describe(Fields<ScoreScene>& fields)
{
    fields.Add("zupletsGenerator", &ScoreScene::zupletsGenerator);
    fields.Add("zupletsSlots2Players", &ScoreScene::zupletsSlots2Players);
    fields.Add("zupletsSlots3Players", &ScoreScene::zupletsSlots3Players);
    fields.Add("zupletsSlots4Players", &ScoreScene::zupletsSlots4Players);
    fields.Add("scoreSceneUITemplate", &ScoreScene::scoreSceneUITemplate);
    fields.Add("uiCamera", &ScoreScene::uiCamera);
    fields.Add("test", &ScoreScene::test);
}

ScoreUI& ScoreScene::scoreUI()
{
    if (!display) {
        const Ref<SceneObject> screen = Instantiate(scoreSceneUITemplate, object());
        display = screen->GetComponentInChildren<ScoreUI>(Search::All);
        screen->GetComponentInChildren<UiCanvas>(Search::All)->SetCamera(uiCamera);
    }
    return *display;
}

void ScoreScene::Show()
{
    PrepareZupletSlots(GetZupletSkins());
    object().SetActive(true);
}

ScoreScene::Skins ScoreScene::GetZupletSkins()
{
    // Without a selection there is no team to look up, so the stage gets generated creatures, as
    // it does under test.
    if (GameSession::instance->GetZupletsSelected().empty() || test)
        return zupletsGenerator->GenerateSkins(kTeamSize);

    const std::vector<ZupletDNA>& saved = SaveHandler::instance->saveData().zuplets;
    Skins skins;
    for (const int index : TeamInStageOrder()) {
        // An index past the end of the save, or a creature that yields no skin, is replaced by a
        // generated one. Leaving it out would move all later creatures up a place, away from their
        // players' seats.
        const auto skin = index < std::ssize(saved) ? saved[static_cast<std::size_t>(index)].ToZupletSkin() : nullptr;
        skins.push_back(skin ? skin : zupletsGenerator->GenerateSkins(1).front());
    }
    return skins;
}

Ref<SceneObject> ScoreScene::CreateProceduralZuplet(const std::shared_ptr<ZupletSkin>& skin, std::size_t)
{
    return MainSystem::zupletsFactory()->CreateProceduralZuplet(skin, ZupletAIType::ClientSelection);
}

int ScoreScene::GetNumFrontSlots() const
{
    return ServerInputManager::instance->numActivePlayers();
}

const ScoreScene::Slots& ScoreScene::ChooseSlots() const
{
    const int players = GetNumFrontSlots();
    // Every count other than 2 and 3 uses the list for four, a single player included.
    return players == 2 ? zupletsSlots2Players : players == 3 ? zupletsSlots3Players : zupletsSlots4Players;
}

void ScoreScene::PrepareZupletSlots(const Skins& skins)
{
    const Slots& slots = ChooseSlots();
    // Compares addresses, so ChooseSlots has to return a reference to the member itself; with a
    // copy, no layout would match and all would be hidden. Each list needs at least one place,
    // whose parent stands for the whole layout.
    for (const Slots* each : {&zupletsSlots2Players, &zupletsSlots3Players, &zupletsSlots4Players})
        each->at(0)->parent()->SetActive(each == &slots);
    // Clears the creatures of an earlier Show, which would otherwise stand in the same places as
    // the new ones.
    for (const Ref<SceneObject>& slot : slots)
        ExtTransform::DestroyAllChilds(*slot);

    zuplets.clear();
    // The shorter list sets the limit: surplus skins are dropped, and surplus places stay empty.
    for (std::size_t i = 0; i < std::min(slots.size(), skins.size()); ++i) {
        const Ref<SceneObject> zuplet = CreateProceduralZuplet(skins[i], i);
        zuplet->SetParent(slots[i]);
        // After SetParent, so that the creature is reset relative to its place and stands exactly
        // on it.
        ExtTransform::ResetLocal(*zuplet);
        zuplets.push_back(zuplet);
    }
}
