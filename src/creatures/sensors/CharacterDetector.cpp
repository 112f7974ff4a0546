/*
 * Looks straight down for another creature's hat, and answers questions about neighbours on the
 * path from the shared `characterMap`, which is filled elsewhere.
 */
#include "creatures/sensors/CharacterDetector.h"

#include "creatures/Character.h"
#include "creatures/paths/PathMapper.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

void CharacterDetector::Describe(Fields<CharacterDetector>& fields)
{
    fields.Add("character", &CharacterDetector::character);
    fields.Add("characterBellowDetectionMask", &CharacterDetector::characterBellowDetectionMask);
}

Ref<Character> CharacterDetector::GetZupletBellow(float minDistaceToSomeone) const
{
    // Triggers count as hits here. If the collider that the ray reports has no `HatCollider`, the
    // answer is null.
    const auto hit =
        Physics::CastRay(position(), -Vec3::Up(), minDistaceToSomeone, characterBellowDetectionMask, Triggers::Hit);
    const Ref<HatCollider> hat = hit ? hit->collider->GetComponent<HatCollider>() : nullptr;
    return hat ? hat->character : nullptr;
}

bool CharacterDetector::IsSomeoneFrontPath(float minDist) const
{
    // Without a map nobody is in front, and a distance of exactly `minDist` does not count as
    // near.
    return characterMap && characterMap->distFront < minDist;
}

bool CharacterDetector::IsSomeoneBackPath(float minDist) const
{
    return characterMap && characterMap->distBack < minDist;
}

void CharacterDetector::SwapFrontAndBack()
{
    if (!characterMap)
        return;
    std::swap(characterMap->distFront, characterMap->distBack);
    // Swapped along with the distances, so that each obstacle keeps its own distance.
    std::swap(characterMap->obstacleFront, characterMap->obstacleBack);
}

void HatCollider::Describe(Fields<HatCollider>& fields)
{
    fields.Add("character", &HatCollider::character);
}
