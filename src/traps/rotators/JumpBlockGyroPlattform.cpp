/*
 * Makes a creature jump off when it enters the volume on the ground and heads along the volume's
 * forward. The target is the closest of the platform's landing points within minDistance or, with
 * none that near, a spot straight ahead. If the platform is not set or its list is empty, it logs
 * a warning and nobody jumps.
 */
#include "traps/rotators/JumpBlockGyroPlattform.h"

#include "creatures/Character.h"
#include "creatures/CharacterState.h"
#include "creatures/paths/PathFinder.h"
#include "traps/CharacterList.h"
#include "traps/rotators/TrapGyroHorizontal.h"

namespace {

constexpr float kHopSpeed = 0.75f;

}  // namespace

void JumpBlockGyroPlattform::Describe(Fields<JumpBlockGyroPlattform>& fields)
{
    fields.Add("acPlatformController", &JumpBlockGyroPlattform::acPlatformController);
    fields.Add("minDistance", &JumpBlockGyroPlattform::minDistance);
    fields.Add("jumpingTime", &JumpBlockGyroPlattform::jumpingTime);
}

void JumpBlockGyroPlattform::OnTriggerEnter(Collider& other)
{
    const auto character = CharacterList::CharacterOf(other);
    if (!character || !character->IsTouchingGround())
        return;
    const Vec3 heading = character->pathFinder()->currDir();
    if (Dot(heading, object().forward()) <= 0)
        return;
    if (!acPlatformController || acPlatformController->possibleLandingPoints.empty()) {
        Log::Warning("[JumpBlockGyroPlattform] {} has no landing point", name());
        return;
    }

    const Ref<SceneObject> landing = LandingPointInReach(character->position());
    // Flattened, so the hop ends at the height where it began; a level unit heading and a
    // jumpingTime of 1 give 0.75 units.
    const Vec3 hop = character->position() + heading.WithY(0) * (kHopSpeed * jumpingTime);
    character->currentState().jumpTo(landing ? landing->position() : hop, jumpingTime);
}

Ref<SceneObject> JumpBlockGyroPlattform::LandingPointInReach(Vec3 from) const
{
    Ref<SceneObject> nearest;
    // Starts at the limit and shrinks to each closer point: with a minDistance of 3, distances of
    // 4, 2.5 and 2 leave it at 3, 2.5 and 2.
    float reach = minDistance;
    for (const Ref<SceneObject>& landing : acPlatformController->possibleLandingPoints) {
        if (const float distance = Distance(landing->position(), from); distance <= reach) {
            nearest = landing;
            reach = distance;
        }
    }
    return nearest;
}
