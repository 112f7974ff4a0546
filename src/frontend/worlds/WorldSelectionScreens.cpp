/*
 * Keeps two places in the list of worlds: the one browsed to and the one on show. Browsing moves
 * the first at once; the second follows only if that world is unlocked, so a locked world changes
 * the sound and the reported state but leaves the visible page and the selected level alone. Each
 * lookup goes through `Page`, which pairs a screen with the world at the same place in
 * `GameProgression::_allWorlds`.
 */
#include "frontend/worlds/WorldSelectionScreens.h"

#include "engine/data/Required.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiImage.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "frontend/WrapIndex.h"
#include "frontend/worlds/WorldSelectionForeground.h"
#include "platform/video/IVideoPlayer.h"
#include "progression/GameProgression.h"
#include "progression/WorldServer.h"

#include <nlohmann/json.hpp>

void WorldSelectionScreen::Describe(Fields<WorldSelectionScreen>& fields)
{
    fields.Add("videoPlayer", &WorldSelectionScreen::videoPlayer);
}

void WorldSelectionScreens::Describe(Fields<WorldSelectionScreens>& fields)
{
    fields.Add("worldSelectionForeground", &WorldSelectionScreens::worldSelectionForeground);
    fields.Add("screens", &WorldSelectionScreens::screens);
    fields.Add("renderTextures", &WorldSelectionScreens::renderTextures);
    fields.Add("worldBackground", &WorldSelectionScreens::worldBackground);
    fields.Add("pageSfx", &WorldSelectionScreens::pageSfx);
    fields.Add("lockedSfx", &WorldSelectionScreens::lockedSfx);
    fields.Add("levelSfx", &WorldSelectionScreens::levelSfx);
    fields.Operation("Next", &WorldSelectionScreens::Next);
    fields.Operation("Previous", &WorldSelectionScreens::Previous);
}

void WorldSelectionScreens::OnActivate()
{
    ShowPage();
}

void WorldSelectionScreens::OnBegin()
{
    // Only logged: `pageCount` then stops at the last screen, so the worlds beyond it cannot be
    // browsed to.
    if (pageCount() < std::ssize(GameProgression::instance->_allWorlds))
        Log::Error("{}: expected one of screens for each world", DebugName());
    worldSelectionForeground->FadeInStart();
}

// The shorter list decides, so an index below this count is valid in both. With 5 screens and 4
// worlds it is 4.
int WorldSelectionScreens::pageCount() const
{
    return static_cast<int>(std::min(screens.size(), GameProgression::instance->_allWorlds.size()));
}

// Bound on demand, since a phone can name a level before this screen has ever been up.
WorldSelectionScreen& WorldSelectionScreens::Page(int page) const
{
    WorldSelectionScreen& screen = *screens.at(page);
    screen.world = GameProgression::instance->_allWorlds.at(page);
    return screen;
}

void WorldSelectionScreens::SetActiveScreen(int newIndex)
{
    // `index` takes the wrapped value while `browsed` keeps the old one. With 4 pages, Next on
    // page 3 passes 4 and lands on 0. With a single page the two are equal and no sound plays.
    const int browsed = std::exchange(index, WrapIndex(newIndex, pageCount()));
    // Read after the exchange, because `CurrentWorld` goes by the new `index`.
    const bool isUnlocked = GameProgression::instance->IsWorldUnlocked(*CurrentWorld()->worldBase);
    if (const auto audio = MainSystem::audioManager(); audio && index != browsed)
        audio->PlaySfx(isUnlocked ? pageSfx : lockedSfx);
    // Coming back from a locked world ends here too: with page 1 on show, going to a locked 2 and
    // back to 1 keeps the page and its selected level.
    if (index == showingIndex || !isUnlocked)
        return;
    // `HidePage` goes by `showingIndex`, so it has to run before that changes. The level is reset
    // before `ShowPage`, which passes it to the foreground.
    HidePage();
    showingIndex = index;
    currentLevel = 0;
    ShowPage();
    worldSelectionForeground->SetActiveScreen(index);
}

void WorldSelectionScreens::HidePage()
{
    WorldSelectionScreen& page = Page(showingIndex);
    if (page.videoPlayer)
        page.videoPlayer->Stop();
    // Textures are matched to screens by position, so each page that can be shown needs an entry
    // here; `at` throws if it is missing.
    Required(renderTextures.at(showingIndex), "renderTextures").Clear(Color::Clear());
    page.object().SetActive(false);
}

void WorldSelectionScreens::ShowPage()
{
    Page(showingIndex).object().SetActive(true);
    // A world without a palette keeps the background colour of the page before it.
    if (const auto& palette = shownWorld().worldBase->colorPalette; !palette.empty())
        worldBackground->SetColor(palette.front());
    worldSelectionForeground->OnLevelSelected(currentLevel);
}

void WorldSelectionScreens::OnLevelSelected(int level)
{
    // Checked against the world on show, not the one browsed to.
    if (!shownWorld().HasLevel(level))
        return;
    if (const auto audio = MainSystem::audioManager(); audio && level != currentLevel)
        audio->PlaySfx(levelSfx);
    currentLevel = level;
    worldSelectionForeground->OnLevelSelected(level);
}

Json WorldSelectionScreens::GetState()
{
    const GameProgression& progression = *GameProgression::instance;
    // The world browsed to, so a phone also gets the levels of a world that is still locked.
    const World& world = *CurrentWorld()->worldBase;
    Json levels = Json::array();
    for (int level = 0; level < std::ssize(world.levels); ++level)
        levels.push_back(
            {{"played", progression.LevelWasPlayed(world, level)}, {"seeds", progression.GetLevelSeeds(world, level)}});
    return {{"levels", levels}, {"selectedLevel", currentLevel}};
}
