/*
 * Refreshes the text, levels, best team and stickers that lie over a world's preview, and hides
 * the change behind a fade. SetActiveScreen starts a fade-out, whose end calls FadeInStart through
 * the event subscribed to in OnCreate. FadeInStart reads the data of the page shown at that moment
 * and fades in again. If the overlay is already invisible, the fade-out is skipped.
 */
#include "frontend/worlds/WorldSelectionForeground.h"

#include "engine/ui/UiText.h"
#include "foundation/effects/FadeUI.h"
#include "frontend/album/Sticker.h"
#include "frontend/worlds/WorldSelectionBestTeam.h"
#include "frontend/worlds/WorldSelectionLevels.h"
#include "frontend/worlds/WorldSelectionScreens.h"
#include "progression/GameProgression.h"
#include "progression/WorldServer.h"

namespace {

// Exactly one object is left active if the index is in range. Any other index, such as -1, hides
// them all.
void ShowOnly(const std::vector<Ref<SceneObject>>& objects, int shown)
{
    for (int i = 0; i < std::ssize(objects); ++i)
        objects[i]->SetActive(i == shown);
}

}  // namespace

void WorldSelectionStickers::Describe(Fields<WorldSelectionStickers>& fields)
{
    fields.Add("stickers", &WorldSelectionStickers::stickers);
}

void WorldSelectionStickers::UpdateData(const World& world)
{
    object().SetActive(!world.stickers.empty());
    // The position in the list is also the shape, so the stickers must be set up in the order of
    // ZupletShape. Stopping at the shorter list keeps both lookups in range.
    for (std::size_t i = 0; i < std::min(stickers.size(), world.stickers.size()); ++i) {
        const auto shape = static_cast<ZupletShape>(i);
        const int progress = GameProgression::instance->GetStickerProgress(world, shape);
        stickers[i]->SetSkin(world, shape, progress);
        stickers[i]->ShowEarned(progress >= GameProgression::kFullSticker);
    }
}

void WorldSelectionForeground::Describe(Fields<WorldSelectionForeground>& fields)
{
    fields.Add("worldSelectionScreens", &WorldSelectionForeground::worldSelectionScreens);
    fields.Add("worldSelectionBestTeam", &WorldSelectionForeground::worldSelectionBestTeam);
    fields.Add("worldSelectionStickers", &WorldSelectionForeground::worldSelectionStickers);
    fields.Add("worldSelectionLevels", &WorldSelectionForeground::worldSelectionLevels);
    fields.Add("fadeUI", &WorldSelectionForeground::fadeUI);
    fields.Add("worldSeeds", &WorldSelectionForeground::worldSeeds);
    fields.Add("worldIndices", &WorldSelectionForeground::worldIndices);
    fields.Add("worldNames", &WorldSelectionForeground::worldNames);
}

void WorldSelectionForeground::OnCreate()
{
    fadeUI->onFadeOut.Subscribe(this, &WorldSelectionForeground::FadeInStart);
}

void WorldSelectionForeground::FadeInStart()
{
    // The data changes before the fade-in starts, while the overlay cannot be seen.
    UpdateData();
    fadeUI->FadeIn();
}

// The index is ignored, because UpdateData asks worldSelectionScreens for the page. That page must
// therefore have changed before the fade-out ends, or at once if the overlay is already invisible.
void WorldSelectionForeground::SetActiveScreen(int)
{
    // A fade-out that has only just ended cannot be asked for again.
    if (fadeUI->GetAlpha() > 0)
        fadeUI->FadeOut();
    else
        FadeInStart();
}

void WorldSelectionForeground::UpdateData()
{
    const GameProgression& progression = *GameProgression::instance;
    const World& world = *worldSelectionScreens->shownWorld().worldBase;
    ShowOnly(worldIndices, worldSelectionScreens->shownIndex());
    ShowOnly(worldNames, worldSelectionScreens->shownIndex());
    // This total is asked for without a world, unlike the scores, levels and stickers below.
    worldSeeds->SetText(std::to_string(progression.GetNumTotalSeeds()));
    worldSelectionBestTeam->SetBestTeam(progression.GetWorldBestScorePlayerProfiles(world));
    worldSelectionLevels->UpdateData(world);
    // Updating the levels does not touch their marks, so the selected one has to be marked again
    // for the new page.
    worldSelectionLevels->OnLevelSelected(worldSelectionScreens->CurrentLevel());
    worldSelectionStickers->UpdateData(world);
}

// Moving between levels of the same world just moves the mark, with no fade and no new data.
void WorldSelectionForeground::OnLevelSelected(int index)
{
    worldSelectionLevels->OnLevelSelected(index);
}
