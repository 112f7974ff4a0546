#pragma once

#include "creatures/generation/ZupletTypes.h"
#include "engine/scene/Component.h"

class Animator;
class AnimatorControllerWrapper;
class AudioClip;
class Sprite;
class UiImage;
class UiText;
class World;

/// Presents the stickers that a level completed, one after the other, in the colours of their world.
class NewSticker final : public Component {
public:
    struct BackgroundFx {
        static void Describe(Fields<BackgroundFx>& fields);

        Ref<UiImage> background, fx, alpha;
    };

    struct ShapeSprites {
        static void Describe(Fields<ShapeSprites>& fields);

        std::shared_ptr<Sprite> filled, border;
    };

    static void Describe(Fields<NewSticker>& fields);

    void Show(std::shared_ptr<World> world, std::vector<ZupletShape> shapes);
    void OnFrame() override;

    Event<> onShowStickerFinishedEvent;

private:
    /// Raises the event once a show.
    void Finish();
    void Colorize(const World& world);
    void StartSticker(const World& world, ZupletShape shape);
    Routine CoShowSticker(std::shared_ptr<World> world, std::vector<ZupletShape> shapes);
    Routine CoShowNumStickers(int number);
    Routine CoShowNewStickerText();

    Ref<UiImage> stickerImage;
    Ref<AnimatorControllerWrapper> animatorWrapper;
    BackgroundFx backgroundFX;
    std::vector<Ref<UiImage>> rings;          // outlines, and last a filled shape
    std::vector<ShapeSprites> shapesSprites;  // by ZupletShape
    std::shared_ptr<AudioClip> bgm;
    Ref<UiText> numStickerTxt;
    Ref<Animator> numStickerAnimator;
    float secondsToShowNumStickers = 3;
    float secondsToShowNewStickerText = 3;
    float secondsToHideNewStickerText = 5;  // once it is shown
    std::string newStickerIDS;              // the banner's term
    RoutineHandle show;
    bool isShowing = false;
};
