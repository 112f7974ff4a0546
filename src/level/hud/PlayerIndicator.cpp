/*
 * Runs the badge over a trap through its animator, and the small tag that stands in for it. With
 * showWhenImIn set, each frame tests whether the followed object is in view; the first time it is,
 * the badge comes up and the component disables itself. Init must come before that, because the
 * test reads its limits from the owner. Show starts the intro, while Hide merely raises a flag for
 * the animator.
 */
#include "level/hud/PlayerIndicator.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"
#include "level/hud/PlayerIndicatorImage.h"
#include "level/hud/PlayerIndicators.h"
#include "level/hud/UIWorldPositionUpdater.h"
#include "traps/Trap.h"

namespace {

constexpr int kIntroState = NameHash("user_trap_intro_info");
constexpr int kHide = NameHash("hide");

}  // namespace

void PlayerIndicator::Describe(Fields<PlayerIndicator>& fields)
{
    fields.Add("uiWorldPositionUpdater", &PlayerIndicator::uiWorldPositionUpdater);
    fields.Add("playerIndicatorImage", &PlayerIndicator::playerIndicatorImage);
    fields.Add("showWhenImIn", &PlayerIndicator::showWhenImIn);
    fields.Add("tag", &PlayerIndicator::tag);
    fields.Add("tagMarks", &PlayerIndicator::tagMarks);
}

void PlayerIndicator::Init(PlayerIndicators& owner, Trap& trap)
{
    playerIndicators = owner;
    traps = trap._combinedTraps;
    traps.push_back(trap);
}

void PlayerIndicator::OnActivate()
{
    _camera = Camera::main();
}

void PlayerIndicator::OnFrame()
{
    if (!showWhenImIn || !ImIn())
        return;
    Show();
    // Ends the frame updates, so the badge comes up by itself only once.
    SetEnabled(false);
}

bool PlayerIndicator::ImIn() const
{
    const Ref<SceneObject> followed = uiWorldPositionUpdater->transformPosToCopy;
    if (!_camera || !followed)
        return false;
    const SceneObject& eye = _camera->object();
    // Each cross product drops one axis, so height and sideways offset are measured apart. A point
    // straight ahead gives 0 for both angles, one 10 degrees higher gives 10 for the vertical
    // angle, and one straight behind gives 180 and fails. The limit is half of each field of view,
    // in radians.
    const Vec3 d = followed->position() - eye.position();
    return Angle(Cross(d, eye.right()), eye.up()) * kDegToRad <= playerIndicators->verticalFOV / 2 &&
           Angle(Cross(eye.up(), d), eye.right()) * kDegToRad <= playerIndicators->horizontalFOV / 2;
}

void PlayerIndicator::SetPlayerProfile(const DevicePtr& deviceConnection)
{
    SetPlayerProfiles({deviceConnection});
}

void PlayerIndicator::SetPlayerProfiles(const std::vector<DevicePtr>& deviceConnections)
{
    playerIndicatorImage->SetPlayerProfiles(deviceConnections);
}

// Marks beyond the available places are dropped and spare places are switched off: three marks on
// two places show the first two, and one mark leaves the second place hidden.
void PlayerIndicator::SetTagMarks(std::vector<TagMark> marks)
{
    numTagMarks = std::min(marks.size(), tagMarks.size());
    for (std::size_t place = 0; place < tagMarks.size(); ++place) {
        SceneObject& holder = *tagMarks[place];
        holder.SetActive(place < numTagMarks);
        if (place >= numTagMarks)
            continue;
        holder.Find("Disc")->GetComponent<UiImage>()->SetColor(marks[place].color);
        holder.Find("Icon")->GetComponent<UiImage>()->SetSprite(std::move(marks[place].mark));
    }
}

// The condition is worked out at the call alone. Show and Hide do not touch the tag, so this has
// to be called again after the badge comes or goes.
void PlayerIndicator::ShowTag(bool allowed)
{
    if (tag)
        tag->SetActive(allowed && numTagMarks > 0 && !isShown());
}

bool PlayerIndicator::isTagShown() const
{
    return tag && tag->activeInHierarchy();
}

// Hide does not deactivate the object itself, so this can still be true just after it, while the
// badge is on its way out.
bool PlayerIndicator::isShown() const
{
    return playerIndicatorImage->animator->object().activeInHierarchy();
}

void PlayerIndicator::Show()
{
    Animator& animator = *playerIndicatorImage->animator;
    if (animator.object().activeSelf()) {
        // A phone shows a badge while its widget is held, so a quick second press may find it on its way out.
        if (animator.GetBool(kHide)) {
            animator.SetBool(kHide, false);
            animator.Play(kIntroState);
        }
        return;
    }
    animator.object().SetActive(true);
    // It may have been told to hide before it was ever shown.
    animator.SetBool(kHide, false);
    animator.Play(kIntroState);
}

void PlayerIndicator::Hide()
{
    playerIndicatorImage->animator->SetBool(kHide, true);
}

void PlayerIndicator::ShowAndHide(float timeBeforeHide)
{
    StartRoutine(CoShowAndHide(timeBeforeHide));
}

Routine PlayerIndicator::CoShowAndHide(float timeBeforeHide)
{
    Show();
    co_await Seconds(timeBeforeHide);
    Hide();
}
