/*
 * Shows how many Zuplets are rescued and how many are alive, with a colour, an animation and a
 * jingle for changes. The event handlers set the numbers at once, while OnFrame does what takes
 * time: it glides the text colour towards currentColor and starts a jingle that had to wait. The
 * level's share and spawn count decide both the number needed and the colour.
 */
#include "level/hud/ZupletsCounter.h"

#include "engine/animation/Animator.h"
#include "engine/ui/UiText.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "level/ZupletsLevel.h"

#include <algorithm>
#include <cmath>

namespace {

// Hashes of parameter names, which have to match those in the animators.
constexpr int ANIM_TRIGGER_TRIGGER = NameHash("Trigger");
constexpr int ANIM_BOOL_BOUNCE = NameHash("Bounce");

void ShowNumber(const std::vector<Ref<UiText>>& texts, int number)
{
    for (const Ref<UiText>& text : texts)
        text->SetText(std::to_string(number));
}

}  // namespace

void ZupletsCounter::Describe(Fields<ZupletsCounter>& fields)
{
    fields.Add("_rescuedZupletsTxt", &ZupletsCounter::_rescuedZupletsTxt);
    fields.Add("_numRescuedAnimator", &ZupletsCounter::_numRescuedAnimator);
    fields.Add("_outOfText", &ZupletsCounter::_outOfText);
    fields.Add("_neededText", &ZupletsCounter::_neededText);
    fields.Add("_totalZupletsTxt", &ZupletsCounter::_totalZupletsTxt);
    fields.Add("_numTotalAnimator", &ZupletsCounter::_numTotalAnimator);
    fields.Add("redColor", &ZupletsCounter::redColor);
    fields.Add("yellowColor", &ZupletsCounter::yellowColor);
    fields.Add("greenColor", &ZupletsCounter::greenColor);
    fields.Add("interpolationSpeed", &ZupletsCounter::interpolationSpeed);
    fields.Add("rescuedSfx", &ZupletsCounter::rescuedSfx);
    fields.Add("lostSfx", &ZupletsCounter::lostSfx);
}

// The needed number is worked out once, here, so the level's _numSpawned has to be set by now.
void ZupletsCounter::OnCreate()
{
    ShowRescued(0);
    // "0 / 4" alone does not say that fewer than all of them win.
    if (_neededText)
        _neededText->SetParameter("needed", std::to_string(NeededToWin()));
}

int ZupletsCounter::NeededToWin() const
{
    // The level is won when the share times the Zuplets is at most the rescued count, worked out in floating point.
    const ZupletsLevel& level = *GetComponentInParents<ZupletsLevel>();
    // Rounded up, since part of a Zuplet cannot be rescued: a share of 0.5 with 3 spawned gives
    // 1.5, so 2 are needed.
    const float needed = level._minimumZupletsRescuedToWin * static_cast<float>(level._numSpawned);
    return std::max(0, static_cast<int>(std::ceil(needed)));
}

void ZupletsCounter::OnFrame()
{
    for (const Ref<UiText>& text : _rescuedZupletsTxt)
        text->SetColor(Lerp(text->color(), currentColor, Time::delta() * interpolationSpeed));
    // The exchange empties the waiting place before the start, so a jingle that cannot be started
    // is dropped and not tried again each frame.
    if (waitingJingle && !IsJinglePlaying())
        StartJingle(std::exchange(waitingJingle, nullptr));
}

void ZupletsCounter::OnZupletCreated()
{
    ShowTotal(_numZuplets + 1);
}

// A death lowers only the total. The rescued number, and with it the colour, stays as it is.
void ZupletsCounter::OnZupletDead()
{
    PlayJingle(lostSfx);
    ShowTotal(_numZuplets - 1);
}

void ZupletsCounter::OnZupletRescued(int numRescued)
{
    PlayJingle(rescuedSfx);
    ShowRescued(numRescued);
    _numRescuedAnimator->SetTrigger(ANIM_TRIGGER_TRIGGER);
}

// There is one waiting place. If a loss comes during the rescue jingle, its jingle waits; another
// rescue meanwhile adds nothing, and another loss just takes the same place again.
void ZupletsCounter::PlayJingle(const std::shared_ptr<AudioClip>& jingle)
{
    // The jingle that plays already tells of this one too; the other kind waits for it to end.
    if (!IsJinglePlaying())
        StartJingle(jingle);
    else if (jingle != playingJingle)
        waitingJingle = jingle;
}

void ZupletsCounter::StartJingle(const std::shared_ptr<AudioClip>& jingle)
{
    const auto audio = MainSystem::audioManager();
    if (!audio || !jingle)
        return;
    // Set together with the channel, because IsJinglePlaying asks about this clip on this channel.
    playingJingle = jingle;
    jingleChannel = audio->PlaySfx(jingle);
}

bool ZupletsCounter::IsJinglePlaying() const
{
    const auto audio = MainSystem::audioManager();
    // The channel is empty until a first jingle has started, which counts as silence.
    return audio && jingleChannel && audio->IsPlayingSfx(playingJingle, true, jingleChannel);
}

void ZupletsCounter::ShowTotal(int total)
{
    _numZuplets = std::clamp(total, 0, kMaxZupletsOnTotalTxt);
    ShowNumber(_totalZupletsTxt, _numZuplets);
    // The trigger is left out while the animator is hidden; the number itself is already up to
    // date.
    if (_numTotalAnimator->object().activeInHierarchy())
        _numTotalAnimator->SetTrigger(ANIM_TRIGGER_TRIGGER);
}

// Sets only the target colour; OnFrame blends the texts towards it. With a share of 0.75 and 4
// spawned, 3 rescued turn it green, 2 (0.5, above half the share, 0.375) yellow, and 1 (0.25) red.
void ZupletsCounter::ShowRescued(int numRescued)
{
    ShowNumber(_rescuedZupletsTxt, numRescued);

    const ZupletsLevel& level = *GetComponentInParents<ZupletsLevel>();
    const float ratio = static_cast<float>(numRescued) / static_cast<float>(level._numSpawned);
    if (ratio >= level._minimumZupletsRescuedToWin) {
        currentColor = greenColor;
        _numRescuedAnimator->SetBool(ANIM_BOOL_BOUNCE, true);
        // The level goes on for the rest, but it can no longer be lost: say so where the goal was.
        if (_neededText)
            _neededText->SetTerm("IDS_HUD_WON_ALREADY");
    } else {
        currentColor = ratio >= level._minimumZupletsRescuedToWin / 2 ? yellowColor : redColor;
    }
}
