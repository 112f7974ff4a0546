/*
 * Shows a world's sticker as a picture that fills up, with a step count beside it, and animates
 * newly earned steps. SetSkin sets the pictures and the starting fill. CoFillSticker then plays
 * the steps one after another: each raises fillAmountTarget, OnFrame moves the fill towards it,
 * and the routine waits until it gets there. The fill routine therefore needs the frame hook to
 * keep running.
 */
#include "frontend/album/Sticker.h"

#include "engine/data/Required.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "frontend/album/StickerData.h"
#include "progression/GameProgression.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// Some of these name triggers (kReset, kEndCount, kCount) and some name animator states to wait
// for (kCounting, kCounted). kNewSticker serves as both.
constexpr int kReset = NameHash("reset");
constexpr int kCounting = NameHash("sticker_count");
constexpr int kEndCount = NameHash("end_count");
constexpr int kCounted = NameHash("sticker_end_count");
constexpr int kNewSticker = NameHash("new_sticker");
constexpr int kCount = NameHash("count");

}  // namespace

void Sticker::StickerImage::Describe(Fields<StickerImage>& fields)
{
    fields.Add("image", &StickerImage::image);
    fields.Add("border", &StickerImage::border);
    fields.Add("background", &StickerImage::background);
}

void Sticker::CountImage::Describe(Fields<CountImage>& fields)
{
    fields.Add("image", &CountImage::image);
    fields.Add("border", &CountImage::border);
}

void Sticker::Describe(Fields<Sticker>& fields)
{
    fields.Add("stickerImage", &Sticker::stickerImage);
    fields.Add("countImage", &Sticker::countImage);
    fields.Add("progressText", &Sticker::progressText);
    fields.Add("countImageByShape", &Sticker::countImageByShape);
    fields.Add("fillInterpolationSpeed", &Sticker::fillInterpolationSpeed);
    fields.Add("stickerAnimatorWrapper", &Sticker::stickerAnimatorWrapper);
    fields.Add("countAnimatorWrapper", &Sticker::countAnimatorWrapper);
    fields.Add("timeBetweenStartCountAndFill", &Sticker::timeBetweenStartCountAndFill);
    fields.Add("timeBetweenFillAndEndCount", &Sticker::timeBetweenFillAndEndCount);
    fields.Add("timeBetweenCounts", &Sticker::timeBetweenCounts);
}

void Sticker::SetSkin(const World& world, ZupletShape zupletShape, int progress)
{
    // at() and Required stop a shape without a slot or a sticker here, before the widget is half
    // changed.
    const StickerData& data = Required(world.stickers.at(Slot(zupletShape)), "stickers");
    stickerImage.image->SetSprite(data.image);
    stickerImage.border->SetSprite(data.border);
    stickerImage.background->SetSprite(data.background);
    countImage.image->SetSprite(countImageByShape.at(Slot(zupletShape)));
    countImage.border->SetSprite(countImageByShape.at(Slot(zupletShape)));
    // The cast keeps the division from dropping the fraction: half of kFullSticker must give 0.5,
    // not 0.
    stickerImage.background->SetFillAmount(static_cast<float>(progress) / GameProgression::kFullSticker);
    // Or a widget that is used again would creep back up to its last sticker's fill.
    fillAmountTarget = 0;
    ShowProgress();
}

void Sticker::ShowEarned(bool isEarned)
{
    stickerImage.image->object().SetActive(isEarned);
}

float Sticker::fill() const
{
    // The image itself holds the current fill, and no second copy has to be kept in step.
    return stickerImage.background->fillAmount();
}

void Sticker::OnFrame()
{
    // The fill only ever rises here. The minimum stops it exactly at the target, which is what
    // CoCountStep waits for, so fillInterpolationSpeed must be above zero or that wait never ends.
    if (fillAmountTarget > fill()) {
        stickerImage.background->SetFillAmount(
            std::min(fill() + Time::delta() * fillInterpolationSpeed, fillAmountTarget));
        ShowProgress();
    }
}

void Sticker::ShowProgress()
{
    if (!progressText || !GameProgression::instance)
        return;
    // At least 1, so that the clamp's range is valid and an unset count can't show a total of
    // zero.
    const int steps = std::max(GameProgression::instance->stickerProgressionByCount, 1);
    // Rounded down, so that the count reaches the whole only with the last step's fill.
    const int counted = std::clamp(static_cast<int>(fill() * static_cast<float>(steps) + 1e-3f), 0, steps);
    // The count disappears once the sticker is full. With 3 steps, a fill of 0.5 gives 1.5, cut to
    // 1, and shows "1/3"; a fill of 1 gives 3 and hides the text.
    progressText->object().SetActive(counted < steps);
    progressText->SetText(fmt::format("{}/{}", counted, steps));
}

Routine Sticker::CoFillSticker(int fillAmount)
{
    // A sticker that is already full skips the whole animation and costs just the one frame at the
    // end.
    if (fill() < 1) {
        stickerAnimatorWrapper->ResumeAnimation();
        stickerAnimatorWrapper->SetTrigger(kReset);
        co_await Until([this] { return stickerAnimatorWrapper->IsInState(kCounting); });
        co_await Seconds(timeBetweenStartCountAndFill);

        // fillAmount is a number of steps, not a fraction. From 0.5 with 4 steps to the whole, a
        // value of 3 plays only two steps, to 0.75 and 1, and then the full fill ends the loop.
        for (int steps = fillAmount; steps > 0 && fill() < 1;) {
            co_await CoCountStep();
            // The pause falls between steps, so none follows the last one asked for.
            if (--steps > 0)
                co_await Seconds(timeBetweenCounts);
        }

        co_await Seconds(timeBetweenFillAndEndCount);
        stickerAnimatorWrapper->SetTrigger(kEndCount);
        co_await Until([this] { return HasPlayed(kCounted); });
        ShowProgress();
        // Only after the closing animation has played: HasPlayed watches the sticker's animator,
        // which must keep running until then.
        SetAnimating(false);
    }
    co_await NextFrame();
}

Routine Sticker::CoCountStep()
{
    // One step is 1 divided by the count, so with 4 steps a fill of 0.5 aims for 0.75. The cap at
    // 1 keeps the target within reach.
    fillAmountTarget =
        std::min(fill() + 1 / static_cast<float>(GameProgression::instance->stickerProgressionByCount), 1.0f);
    countAnimatorWrapper->ResumeAnimation();
    countAnimatorWrapper->SetTrigger(kCount);
    co_await Until([this] { return fill() >= fillAmountTarget; });
}

Routine Sticker::Reveal()
{
    stickerAnimatorWrapper->ResumeAnimation();
    stickerAnimatorWrapper->SetTrigger(kNewSticker);
    // The routine ends when the reveal has played through, so a caller that awaits it can go on
    // from a finished picture.
    co_await Until([this] { return HasPlayed(kNewSticker); });
}

bool Sticker::HasPlayed(int state) const
{
    const AnimatorStateInfo now = stickerAnimatorWrapper->GetCurrentAnimatorState();
    // Both tests are needed: the state matches as soon as it is entered, and a time of 1 or more
    // alone could belong to the state before it.
    return now.shortNameHash == state && now.normalizedTime >= 1;
}

void Sticker::SetAnimating(bool animating)
{
    stickerAnimatorWrapper->animator()->SetEnabled(animating);
    countAnimatorWrapper->animator()->SetEnabled(animating);
}
