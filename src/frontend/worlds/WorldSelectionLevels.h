#pragma once

#include "engine/scene/Component.h"

class Animator;
class UiImage;
class World;

/// One level's marker, with the seeds that were won there.
class WorldSelectionLevel final : public Component {
public:
    static void Describe(Fields<WorldSelectionLevel>& fields);

    void UpdateData(int numSeeds, Color color);
    /// A level that the players have not reached shows a padlock, as on the phone.
    void ShowLocked(bool locked);
    void SetSelected(bool selected);

private:
    Ref<UiImage> colorIimage;
    Ref<SceneObject> padlock;
    std::vector<Ref<SceneObject>> seeds;
    Ref<Animator> animator;
};

/// The row of level markers.
class WorldSelectionLevels final : public Component {
public:
    static void Describe(Fields<WorldSelectionLevels>& fields);

    /// Hides the markers that the world has no level for.
    void UpdateData(const World& world);
    void OnLevelSelected(int index);

    /// The level that is marked as next to play.
    int playing = 0;

private:
    Color playedColor;
    Color playingColor;
    Color lockedColor;
    std::vector<Ref<WorldSelectionLevel>> levels;
};
