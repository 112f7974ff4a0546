#pragma once

#include "creatures/generation/ZupletTypes.h"
#include "engine/scene/Component.h"

class AnimatorControllerWrapper;
class Sprite;
class UiImage;
class UiText;
class World;

/// Shows how near the players are to a sticker, and fills up a step for each rescued Zuplet. Template: ui/sticker.
class Sticker final : public Component {
public:
    struct StickerImage {
        static void Describe(Fields<StickerImage>& fields);

        Ref<UiImage> image;  // the earned picture
        Ref<UiImage> border;
        Ref<UiImage> background;  // fills with the progress
    };

    /// The little Zuplet that drops in for each step.
    struct CountImage {
        static void Describe(Fields<CountImage>& fields);

        Ref<UiImage> image, border;
    };

    static void Describe(Fields<Sticker>& fields);

    void OnCreate() override { SetAnimating(false); }
    void OnFrame() override;

    /// `progress` is 0 to 100.
    void SetSkin(const World& world, ZupletShape zupletShape, int progress);
    void ShowEarned(bool isEarned);
    Routine CoFillSticker(int fillAmount);
    Routine Reveal();

    StickerImage stickerImage;
    /// Rescues counted towards the sticker, as "9/10", so that one nearly full is not taken for earned. Optional.
    Ref<UiText> progressText;

private:
    float fill() const;
    void SetAnimating(bool animating);
    bool HasPlayed(int state) const;
    Routine CoCountStep();
    void ShowProgress();

    CountImage countImage;
    std::vector<std::shared_ptr<Sprite>> countImageByShape;
    float fillInterpolationSpeed = 1;  // whole stickers a second
    Ref<AnimatorControllerWrapper> stickerAnimatorWrapper, countAnimatorWrapper;
    // In seconds.
    float timeBetweenStartCountAndFill = 0.5f;
    float timeBetweenFillAndEndCount = 0.5f;
    float timeBetweenCounts = 0.5f;

    float fillAmountTarget = 0;
};
