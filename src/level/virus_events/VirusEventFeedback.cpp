/*
 * Dims the level behind a virus event and clears it again afterwards. Begin resets the timer and
 * starts the opening routine; StopEvent swaps that routine for a delayed Hide. Meanwhile the
 * derived classes call FadePlane each frame, which turns bRunning and timeWaitFade into the
 * plane's alpha.
 */
#include "level/virus_events/VirusEventFeedback.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "level/LevelCommon.h"
#include "level/substates/PlayingSubstate.h"

namespace {
// Seconds.
constexpr float kDarkAfter = 1.3f;
constexpr float kLingerTime = 0.4f;
constexpr float kHideDelay = 0.325f;

constexpr float kFadeRate = 10;
constexpr float kFaintestAlpha = 0.002f;
constexpr const char* kTint = "_TintColor";
}  // namespace

void VirusEventFeedback::Describe(Fields<VirusEventFeedback>& fields)
{
    fields.Add("plane", &VirusEventFeedback::plane);
}

void VirusEventFeedback::Begin(Routine opening)
{
    // Also ends a StopEventIE that is still waiting, whose Hide would take away the new display.
    StopAllRoutines();
    bRunning = true;
    timeWaitFade = 0;
    StartRoutine(std::move(opening));
}

void VirusEventFeedback::StopEvent()
{
    if (!std::exchange(bRunning, false))
        return;
    StopAllRoutines();
    timeWaitFade = kLingerTime;
    OnStopped();
    StartRoutine(StopEventIE());
}

Routine VirusEventFeedback::StopEventIE()
{
    co_await Seconds(kHideDelay);
    co_await EndOfFrame();
    Hide();
}

Color VirusEventFeedback::planeTint() const
{
    return plane->GetComponent<Renderer>()->sharedMaterial()->GetColor(kTint);
}

void VirusEventFeedback::FadePlane(Color tint)
{
    // The players are to see the virus gloat at once.
    const bool isLost = LevelCommon::playingSubstate()->LoseByVirus();
    if (bRunning)
        timeWaitFade += Time::delta();
    else if (!isLost)
        timeWaitFade -= Time::delta();

    const bool isDark = !isLost && timeWaitFade > (bRunning ? kDarkAfter : 0);
    // Closes a share of the gap each frame: at 0.02 s a fifth of it, so 1 becomes 0.8, then 0.64.
    // Zero is neared rather than reached, hence kFaintestAlpha.
    alphaColorVirus = Lerp(alphaColorVirus, isDark ? tint.a : 0, Time::delta() * kFadeRate);

    if (!planeRenderer)
        planeRenderer = plane->GetComponent<Renderer>();
    Renderer& renderer = *planeRenderer;
    const Color shown = tint.WithAlpha(alphaColorVirus);
    const std::shared_ptr<Material>& current = renderer.sharedMaterial();
    // Compares owners, not addresses: the weak pointer holds on to the control block, so a new
    // material at a freed address does not pass for the old one.
    const bool sameMaterial = !tintedMaterial.owner_before(current) && !current.owner_before(tintedMaterial);
    if (!sameMaterial || shown != tintShown) {
        renderer.material()->SetColor(kTint, shown);
        tintedMaterial = renderer.sharedMaterial();
        tintShown = shown;
    }
    // Even a clear plane would cost a pass over the whole screen.
    renderer.SetEnabled(alphaColorVirus > kFaintestAlpha);
}
