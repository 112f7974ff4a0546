/*
 * Draws a world's row of levels as played, open or locked. UpdateData walks the levels in order
 * and carries along whether the one before was played, which decides if the next is open. The mark
 * on the selected level is separate, and is set by OnLevelSelected.
 */
#include "frontend/worlds/WorldSelectionLevels.h"

#include "engine/animation/Animator.h"
#include "engine/ui/UiImage.h"
#include "progression/GameProgression.h"

void WorldSelectionLevel::Describe(Fields<WorldSelectionLevel>& fields)
{
    fields.Add("colorIimage", &WorldSelectionLevel::colorIimage);
    fields.Add("seeds", &WorldSelectionLevel::seeds);
    fields.Add("animator", &WorldSelectionLevel::animator);
    fields.Add("padlock", &WorldSelectionLevel::padlock);
}

void WorldSelectionLevel::UpdateData(int numSeeds, Color color)
{
    colorIimage->SetColor(color);
    // Two seeds light the first two icons, and a number above the count of icons lights them all.
    for (int i = 0; i < std::ssize(seeds); ++i)
        seeds[i]->SetActive(i < numSeeds);
}

void WorldSelectionLevel::ShowLocked(bool locked)
{
    // The padlock is optional.
    if (padlock)
        padlock->SetActive(locked);
}

void WorldSelectionLevel::SetSelected(bool selected)
{
    animator->SetBool(NameHash("Active"), selected);
}

void WorldSelectionLevels::Describe(Fields<WorldSelectionLevels>& fields)
{
    fields.Add("playedColor", &WorldSelectionLevels::playedColor);
    fields.Add("playingColor", &WorldSelectionLevels::playingColor);
    fields.Add("lockedColor", &WorldSelectionLevels::lockedColor);
    fields.Add("levels", &WorldSelectionLevels::levels);
}

void WorldSelectionLevels::UpdateData(const World& world)
{
    const GameProgression& progression = *GameProgression::instance;
    // The first level is open from the start. If just level 0 was played, level 1 gets
    // playingColor and is stored in playing, while level 2 gets lockedColor and a padlock.
    bool isReached = true;
    for (int level = 0; level < std::ssize(levels); ++level) {
        const bool played = progression.LevelWasPlayed(world, level);
        if (isReached && !played)
            playing = level;
        const Color unplayedColor = isReached ? playingColor : lockedColor;
        // Entries beyond the world's number of levels are hidden.
        levels[level]->object().SetActive(level < std::ssize(world.levels));
        levels[level]->UpdateData(progression.GetLevelSeeds(world, level), played ? playedColor : unplayedColor);
        levels[level]->ShowLocked(!played && !isReached);
        // This must come last, since the lines above still need the answer for the level before.
        isReached = played;
    }
}

void WorldSelectionLevels::OnLevelSelected(int index)
{
    // An index outside the row leaves no level marked.
    for (int level = 0; level < std::ssize(levels); ++level)
        levels[level]->SetSelected(level == index);
}
