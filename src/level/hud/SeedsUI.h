#pragma once

#include "engine/scene/Component.h"

class Animator;
class Camera;
class GameState;
class Sprite;
class UiCanvas;
class UiImage;
class UiRect;
class UiText;

/// The three seed slots. A little 3D seed takes the place of a slot once it has been earned.
class SeedsUI final : public Component {
public:
    static void Describe(Fields<SeedsUI>& fields);

    void Init();
    void OnActivate() override;
    /// Late, so that the figures hold still however the camera has moved.
    void OnLateFrame() override { PlaceSeeds(); }

    /// From now on the last slot counts all the seeds, and the others go.
    void SetSeedCounterActive(int rescuedSeeds);
    void SetSeedCounter(int seedsRescued);

private:
    void MarkBestRun();
    void FindSlotCanvases();
    void PlaceSeeds();
    void OnSeedRescued(int numRescuedSeeds);
    Routine CoShowSeed(int numRescuedSeeds);
    std::vector<Ref<Animator>> seedAnimators() const;

    /// For the slots that the best run has filled.
    std::shared_ptr<Sprite> yellowSeedImage;
    Ref<UiText> seedCounter, seedCounterChild;
    Ref<Animator> seedCounterAnimator;
    bool seedCounterActive = false;
    std::vector<Ref<UiImage>> seedsBackground;
    std::vector<Ref<UiRect>> seedsBackgroundPos;
    /// The canvas above each slot, found again whenever the seeds are switched on: searching the slot's parents for
    /// it took a quarter of placing the seeds, in every frame.
    std::vector<Ref<UiCanvas>> slotCanvases;

    Ref<GameState> gameState;
    std::vector<Ref<SceneObject>> seeds;
    Ref<Camera> _camera;
};
