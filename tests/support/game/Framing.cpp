/*
 * Judges whether the main camera shows the walking part of a party well. `IsWellFramed` takes each
 * walker in turn and stops at the first fault, using `IsInView` for positions and `SizeOnScreen`
 * for height. A main camera must exist.
 */
#include "support/game/Framing.h"

#include "creatures/CharacterStates.h"
#include "creatures/states/Walking.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/render/Camera.h"
#include "traps/Trap.h"

namespace {

/// Four seconds and a half of walking.
constexpr float kNear = 6;

/// The share of the screen's height that something one unit tall takes there.
float SizeOnScreen(Vec3 point)
{
    // Measures along the camera's own up, so that its tilt does not shorten the result.
    const Camera& camera = *Camera::main();
    return camera.WorldToViewportPoint(point + camera.object().up()).y - camera.WorldToViewportPoint(point).y;
}

}  // namespace

bool IsInView(Vec3 point)
{
    const Vec3 seen = Camera::main()->WorldToViewportPoint(point);
    // A point behind the camera can still project into the frame, hence the test of z. The margins
    // are 2% at the sides, 10% below and 12% above.
    return seen.z > 0 && seen.x > 0.02f && seen.x < 0.98f && seen.y > 0.1f && seen.y < 0.88f;
}

testing::AssertionResult IsWellFramed(const TestParty& party)
{
    for (const Ref<ZupletPS4>& walker : party.Walkers()) {
        if (!walker->states->IsInState<Walking>())
            continue;
        const Vec3 feet = walker->position();
        const auto failure = [feet] { return testing::AssertionFailure() << "a walker at " << ToString(feet); };
        // Tests the feet and a point one unit above them.
        if (!IsInView(feet) || !IsInView(feet + Vec3::Up()))
            return failure() << " is out of view";
        // A size of 0.05 is below 0.0625 and is reported as 1/20.
        if (SizeOnScreen(feet) < 1.0f / 16)
            return failure() << " is only 1/" << 1 / SizeOnScreen(feet) << " of the screen high";
        for (const Ref<Trap>& trap : Scenes::FindAll<Trap>())
            if (Distance(trap->position(), feet) < kNear && !IsInView(trap->position()))
                return failure() << " is near " << trap->name() << ", which is out of view";
    }
    return testing::AssertionSuccess();
}
