#pragma once

#include "engine/scene/Component.h"
#include "frontend/StateHandler.h"

class AudioClip;
class RenderTexture;
class UiImage;
class WorldSelectionForeground;
class WorldServer;

namespace Vantor::Video {
class IVideoPlayer;
}

/// One world's page: the preview that is drawn into its render texture.
class WorldSelectionScreen final : public Component {
public:
    static void Describe(Fields<WorldSelectionScreen>& fields);

    /// The entry of `GameProgression::_allWorlds` at the page's place.
    std::shared_ptr<WorldServer> world;
    /// Empty when the preview is a filmed model.
    Ref<Vantor::Video::IVideoPlayer> videoPlayer;
};

/// The pages of the world selection. The master may browse to any world, but only an unlocked one is shown.
class WorldSelectionScreens final : public Component, public StateHandler {
public:
    static void Describe(Fields<WorldSelectionScreens>& fields);

    void OnActivate() override;
    void OnBegin() override;

    /// The index goes round.
    void SetActiveScreen(int newIndex);
    void Next() { SetActiveScreen(index + 1); }
    void Previous() { SetActiveScreen(index - 1); }
    /// Ignores a level that the shown world lacks.
    void OnLevelSelected(int level);

    int browsedIndex() const { return index; }
    int shownIndex() const { return showingIndex; }
    WorldSelectionScreen& CurrentWorldSelectionScreen() const { return Page(index); }
    std::shared_ptr<WorldServer> CurrentWorld() const { return Page(index).world; }
    const WorldServer& shownWorld() const { return *Page(showingIndex).world; }
    int CurrentLevel() const { return currentLevel; }

    Json GetState() override;
    void SetState(const Json&) override {}

private:
    int pageCount() const;
    WorldSelectionScreen& Page(int page) const;
    void HidePage();
    void ShowPage();

    Ref<WorldSelectionForeground> worldSelectionForeground;
    /// In the order of the game's worlds. Pages beyond the last world are not used.
    std::vector<Ref<WorldSelectionScreen>> screens;
    std::vector<std::shared_ptr<RenderTexture>> renderTextures;
    Ref<UiImage> worldBackground;

    std::shared_ptr<AudioClip> pageSfx;    // a world page turned
    std::shared_ptr<AudioClip> lockedSfx;  // browsed to a world that is not open yet
    std::shared_ptr<AudioClip> levelSfx;   // another level marked

    int index = 0;
    int showingIndex = 0;
    int currentLevel = 0;
};
