/*
 * Keeps 3D seed figures over their HUD slots and reveals them as seeds are rescued. Init takes the
 * figures from under the level camera, places them and hides them; from then on PlaceSeeds runs in
 * every late frame. A rescue starts CoShowSeed, which waits for the sparks, then swaps the slot's
 * image for its figure. Once SetSeedCounterActive has been called, rescues go to the last slot and
 * change its number instead. Figures, images, positions and canvases share one index, the slot.
 */
#include "level/hud/SeedsUI.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/ZupletsLevel.h"
#include "level/camera/LevelCamera.h"
#include "level/substates/PlayingSubstate.h"
#include "progression/GameProgression.h"
#include "progression/GameSession.h"
#include "progression/WorldServer.h"

namespace {

/// The figures stand this far from the camera on a screen of this shape.
constexpr float kSeedsPosAdjuster = 14.63001f;
constexpr float kAspectRatio = 1.7777778f;

constexpr int ANIM_TRIGGER_TRIGGER = NameHash("Trigger");
constexpr int ANIM_TRIGGER_APPEAR = NameHash("appear");
constexpr int ANIM_BOOL_FALLING = NameHash("falling");
constexpr int ANIM_BOOL_DANCING = NameHash("dancing");
constexpr int ANIM_TRIGGER_HURRAY = NameHash("hurray");

constexpr float kSparksFlightTime = 1.5f;  // seconds
constexpr float kTimeBeforeHurray = 2.15f;
// Being an index, it is also the number of slots before it, which the counter hides.
constexpr std::size_t kCounterSlot = 2;

// The animator sits on the figure's first child, so a figure needs at least one.
Ref<Animator> AnimatorOf(const SceneObject& figure)
{
    return figure.child(0).GetComponent<Animator>();
}

}  // namespace

void SeedsUI::Describe(Fields<SeedsUI>& fields)
{
    fields.Add("yellowSeedImage", &SeedsUI::yellowSeedImage);
    fields.Add("seedCounter", &SeedsUI::seedCounter);
    fields.Add("seedsBackground", &SeedsUI::seedsBackground);
    fields.Add("seedsBackgroundPos", &SeedsUI::seedsBackgroundPos);
}

void SeedsUI::Init()
{
    gameState = LevelCommon::gameState();
    LevelCommon::playingSubstate()->onSeedRescuedEvent.Subscribe(this, &SeedsUI::OnSeedRescued);

    const SceneObject& rig = gameState->levelCommon->getLevel()->levelCamera()->object();
    seeds = rig.FindDescendant("Particles Camera")->Find("Seeds")->children();
    // Must come before PlaceSeeds, which goes no further than slotCanvases reaches.
    FindSlotCanvases();
    PlaceSeeds();
    for (const Ref<SceneObject>& figure : seeds)
        figure->SetActive(false);
    MarkBestRun();
}

void SeedsUI::OnActivate()
{
    _camera = Camera::main();
    FindSlotCanvases();
}

void SeedsUI::FindSlotCanvases()
{
    slotCanvases.clear();
    for (const Ref<UiRect>& slot : seedsBackgroundPos)
        slotCanvases.push_back(slot ? slot->GetComponentInParents<UiCanvas>() : nullptr);
}

void SeedsUI::MarkBestRun()
{
    const GameSession& session = *GameSession::instance;
    // Counts down along the slots: a best of 2 turns the first two yellow and leaves the third
    // alone.
    int best = GameProgression::instance->GetLevelSeeds(*session.shownWorld()->worldBase, session.levelIdx);
    for (const Ref<UiImage>& slot : seedsBackground)
        if (best-- > 0)
            slot->SetSprite(yellowSeedImage);
}

void SeedsUI::PlaceSeeds()
{
    // The camera is set in OnActivate, and nothing can be placed before that.
    if (!_camera)
        return;
    // The depth grows in step with the aspect: 1.7777778 gives 14.63001, and an aspect of 2 gives
    // about 16.46.
    const float depth = Screen::aspect() * kSeedsPosAdjuster / kAspectRatio;
    for (std::size_t i = 0; i < std::min({seeds.size(), seedsBackgroundPos.size(), slotCanvases.size()}); ++i) {
        // As the slot's own screen position, with its canvas found beforehand.
        const Vec3 onCanvas = seedsBackgroundPos[i]->position();
        const Vec2 pixel = slotCanvases[i] ? slotCanvases[i]->WorldToScreen(onCanvas) : onCanvas.xy();
        seeds[i]->SetPosition(_camera->ScreenToWorldPoint({pixel.x, pixel.y, depth}));
    }
}

void SeedsUI::OnSeedRescued(int numRescuedSeeds)
{
    if (object().activeInHierarchy())
        StartRoutine(CoShowSeed(numRescuedSeeds));
}

Routine SeedsUI::CoShowSeed(int numRescuedSeeds)
{
    // The first seed goes to slot 0. A count of zero wraps round to a huge index, which the check
    // below turns away together with counts beyond the slots.
    const std::size_t slot = seedCounterActive ? kCounterSlot : static_cast<std::size_t>(numRescuedSeeds - 1);
    if (slot >= std::min(seeds.size(), seedsBackground.size()))
        co_return;

    co_await Seconds(kSparksFlightTime);
    seeds[slot]->SetActive(true);
    AnimatorOf(*seeds[slot])->SetTrigger(ANIM_TRIGGER_APPEAR);
    // Collected after the new figure was switched on, so that it dances along with the earlier
    // ones.
    for (const Ref<Animator>& animator : seedAnimators()) {
        animator->SetBool(ANIM_BOOL_FALLING, false);
        animator->SetBool(ANIM_BOOL_DANCING, true);
    }
    seedsBackground[slot]->object().SetActive(false);
    if (seedCounterActive) {
        SetSeedCounter(numRescuedSeeds);
        seedCounterAnimator->SetTrigger(ANIM_TRIGGER_TRIGGER);
    }

    co_await Seconds(kTimeBeforeHurray);
    // Collected afresh, since figures may have come or gone during the wait.
    for (const Ref<Animator>& animator : seedAnimators())
        animator->SetTrigger(ANIM_TRIGGER_HURRAY);
}

std::vector<Ref<Animator>> SeedsUI::seedAnimators() const
{
    std::vector<Ref<Animator>> shown;
    for (const Ref<SceneObject>& figure : seeds)
        if (figure->activeSelf())
            shown.push_back(AnimatorOf(*figure));
    return shown;
}

void SeedsUI::SetSeedCounterActive(int rescuedSeeds)
{
    // Without a counter the flag stays false, and rescues go on filling one slot after another.
    if (!seedCounter) {
        Log::Error("SeedsUI: Can't find SeedCounter object!");
        return;
    }
    seedCounterActive = true;
    seedCounter->object().SetActive(true);
    seedCounterChild = seedCounter->object().child(0).GetComponent<UiText>();
    seedCounterAnimator = seedCounter->GetComponent<Animator>();
    for (std::size_t i = 0; i < kCounterSlot; ++i) {
        // Needs Init to have run: the list is empty before that, and at() throws.
        seeds.at(i)->SetActive(false);
        seedsBackground.at(i)->object().SetActive(false);
    }
    SetSeedCounter(rescuedSeeds);
}

void SeedsUI::SetSeedCounter(int seedsRescued)
{
    // Zero leaves the text blank. The child is empty until SetSeedCounterActive has looked it up,
    // hence the test.
    for (const Ref<UiText>& text : {seedCounter, seedCounterChild})
        if (text)
            text->SetText(seedsRescued == 0 ? "" : std::to_string(seedsRescued));
}
