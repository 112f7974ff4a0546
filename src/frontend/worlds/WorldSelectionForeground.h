#pragma once

#include "engine/scene/Component.h"

class FadeUI;
class Sticker;
class UiText;
class World;
class WorldSelectionBestTeam;
class WorldSelectionLevels;
class WorldSelectionScreens;

/// The shown world's three stickers, with their progress.
class WorldSelectionStickers final : public Component {
public:
    static void Describe(Fields<WorldSelectionStickers>& fields);

    void UpdateData(const World& world);

private:
    std::vector<Ref<Sticker>> stickers;  // by ZupletShape
};

/// What lies over a world's preview: its name, its levels, and what the players have achieved there.
class WorldSelectionForeground final : public Component {
public:
    static void Describe(Fields<WorldSelectionForeground>& fields);

    void OnCreate() override;

    /// Fades in, with the data of the page that is shown.
    void FadeInStart();
    /// Fades out, and in again for the new page.
    void SetActiveScreen(int index);
    void UpdateData();
    void OnLevelSelected(int index);

private:
    Ref<WorldSelectionScreens> worldSelectionScreens;
    Ref<WorldSelectionBestTeam> worldSelectionBestTeam;
    Ref<WorldSelectionStickers> worldSelectionStickers;
    Ref<WorldSelectionLevels> worldSelectionLevels;
    Ref<FadeUI> fadeUI;
    Ref<UiText> worldSeeds;
    // By page.
    std::vector<Ref<SceneObject>> worldIndices;
    std::vector<Ref<SceneObject>> worldNames;
};
