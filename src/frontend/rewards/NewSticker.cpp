/*
 * Plays the stickers in one routine, CoShowSticker, which starts a counter and a banner for each
 * sticker and waits for both and for the animation. Show sets isShowing and each way out goes
 * through Finish, which clears it, so a show raises its closing event once. OnFrame is the
 * fallback for a routine that stopped early. Listeners have to subscribe before Show, since an
 * empty list of shapes raises the event inside that call.
 */
#include "frontend/rewards/NewSticker.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/MainSystem.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "foundation/audio/AudioManager.h"
#include "frontend/album/StickerData.h"
#include "level/hud/PushNotifications.h"
#include "platform/analytics/SimpleGoogleAnalytics.h"
#include "progression/GameProgression.h"

namespace {

constexpr int hashNewStickerSquareCircle = NameHash("new_sticker_square_circle");
constexpr int hashNewStickerTriangle = NameHash("new_sticker_triangle");
constexpr int hashShowNumber = NameHash("show_number");

void CheckStickerFreakTrophy()
{
    GameProgression& progression = *GameProgression::instance;
    // The goal is one sticker for each shape in each world. The check runs on every Show, so it
    // can succeed again after the trophy is won, and the unlock has to bear repeats.
    if (progression.GetNumTotalStickers() >= static_cast<int>(progression._allWorlds.size() * kZupletShapeCount))
        progression.UnlockTrophyIfNotUnlocked(Trophies::STICKER_FREAK);
}

}  // namespace

void NewSticker::BackgroundFx::Describe(Fields<BackgroundFx>& fields)
{
    fields.Add("background", &BackgroundFx::background);
    fields.Add("fx", &BackgroundFx::fx);
    fields.Add("alpha", &BackgroundFx::alpha);
}

void NewSticker::ShapeSprites::Describe(Fields<ShapeSprites>& fields)
{
    fields.Add("filled", &ShapeSprites::filled);
    fields.Add("border", &ShapeSprites::border);
}

void NewSticker::Describe(Fields<NewSticker>& fields)
{
    fields.Add("stickerImage", &NewSticker::stickerImage);
    fields.Add("animatorWrapper", &NewSticker::animatorWrapper);
    fields.Add("backgroundFX", &NewSticker::backgroundFX);
    fields.Add("rings", &NewSticker::rings);
    fields.Add("shapesSprites", &NewSticker::shapesSprites);
    fields.Add("bgm", &NewSticker::bgm);
    fields.Add("numStickerTxt", &NewSticker::numStickerTxt);
    fields.Add("numStickerAnimator", &NewSticker::numStickerAnimator);
    fields.Add("secondsToShowNumStickers", &NewSticker::secondsToShowNumStickers);
    fields.Add("secondsToShowNewStickerText", &NewSticker::secondsToShowNewStickerText);
    fields.Add("secondsToHideNewStickerText", &NewSticker::secondsToHideNewStickerText);
    fields.Add("newStickerIDS", &NewSticker::newStickerIDS);
}

void NewSticker::Show(std::shared_ptr<World> world, std::vector<ZupletShape> shapes)
{
    if (const auto audio = MainSystem::audioManager())
        audio->StopMusic();
    isShowing = true;
    if (shapes.empty()) {
        Finish();
    } else {
        object().SetActive(true);
        Colorize(*world);
        show = StartRoutine(CoShowSticker(std::move(world), std::move(shapes)));
    }
    CheckStickerFreakTrophy();
}

// A mistake in the content that stops the show, which the log has told of, must not keep the players waiting here.
void NewSticker::OnFrame()
{
    if (isShowing && !show.isRunning())
        Finish();
}

void NewSticker::Finish()
{
    // The flag is cleared before the event goes out, so a listener that calls Show from it gets a
    // new show whose flag stays set.
    if (std::exchange(isShowing, false))
        onShowStickerFinishedEvent();
}

void NewSticker::Colorize(const World& world)
{
    // A short palette starts over, since the players must get past this screen whatever it looks like.
    const auto color = [&palette = world.colorPalette](std::size_t index) {
        // With 3 colours, index 4 gives palette[1]. An empty palette would make the modulo divide
        // by zero, hence the white.
        return palette.empty() ? Color::White() : palette[index % palette.size()];
    };
    backgroundFX.background->SetColor(color(0));
    backgroundFX.alpha->SetColor(color(0));
    backgroundFX.fx->SetColor(color(1));
    // The first ring keeps the colour it has. Ring 1 takes colour 2, because 0 and 1 are used
    // above.
    for (std::size_t ring = 1; ring < rings.size(); ++ring)
        rings[ring]->SetColor(color(ring + 1));
}

void NewSticker::StartSticker(const World& world, ZupletShape shape)
{
    if (const auto audio = MainSystem::audioManager())
        audio->PlayMusic(bgm, 0, false);
    // A world with too few stickers, or with an empty entry, gives a null sprite and the show goes
    // on, whereas a shape without an entry in shapesSprites makes at() throw.
    const auto sticker = Slot(shape) < world.stickers.size() ? world.stickers[Slot(shape)] : nullptr;
    stickerImage->SetSprite(sticker ? sticker->image : nullptr);
    const ShapeSprites& sprites = shapesSprites.at(Slot(shape));
    for (const auto& ring : rings)
        ring->SetSprite(ring == rings.back() ? sprites.filled : sprites.border);

    animatorWrapper->Play(shape == ZupletShape::Triangle ? hashNewStickerTriangle : hashNewStickerSquareCircle);
    // Evaluates the animator at once, with no time passed, so that the wait in CoShowSticker reads
    // the normalised time of the state just started and not that of the previous sticker.
    animatorWrapper->UpdateAnimator(0);
    MainSystem::simpleGoogleAnalytics()->TrackEventType(AnalyticsEventType::UnlockSticker,
                                                        fmt::format("World_{}_Shape_{}", world.name, EnumName(shape)));
}

Routine NewSticker::CoShowSticker(std::shared_ptr<World> world, std::vector<ZupletShape> shapes)
{
    // The total has the new ones in it already.
    int number = GameProgression::instance->GetNumTotalStickers() - static_cast<int>(shapes.size());
    // With a total of 12 and two shapes, number starts at 10 and the counter shows 11, then 12.
    for (const ZupletShape shape : shapes) {
        StartSticker(*world, shape);
        // Started on this component, so that they end with the scene.
        const RoutineHandle counter = StartRoutine(CoShowNumStickers(++number));
        const RoutineHandle banner = StartRoutine(CoShowNewStickerText());
        // With the default times the banner alone takes 3 + 5 = 8 seconds, so a sticker stays at
        // least that long however short its animation is.
        co_await While(
            [&] { return counter.isRunning() || banner.isRunning() || animatorWrapper->GetNormalizedTime() < 1; });
    }
    Finish();
}

Routine NewSticker::CoShowNumStickers(int number)
{
    co_await Seconds(secondsToShowNumStickers);
    numStickerTxt->SetText(std::to_string(number));
    numStickerAnimator->SetTrigger(hashShowNumber);
}

Routine NewSticker::CoShowNewStickerText()
{
    co_await Seconds(secondsToShowNewStickerText);
    PushNotifications::instance->ShowPushNotification(newStickerIDS);
    co_await Seconds(secondsToHideNewStickerText);
    PushNotifications::instance->HidePushNotification();
}
