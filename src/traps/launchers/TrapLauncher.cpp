/*
 * Throws creatures off a trap towards a landing point. Launch turns the compression into a height
 * of rise, PlanFlight picks the point through GetBestVertex and works out the velocity, and Throw
 * passes it to the creature's state and sets animation and turn. OnCreate has to gather the
 * vertices first, since both the choice and the high-jump test use them. A derived trap can call
 * PlanFlight with a height of its own.
 */
#include "traps/launchers/TrapLauncher.h"

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/HashZuplets.h"
#include "creatures/paths/PathFinder.h"
#include "creatures/states/Jumping.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "foundation/interpolation/RotationInterpolator.h"

namespace {

constexpr float kMaxAngleAhead = 45;
constexpr float kTurnTime = 0.2f;

}  // namespace

void LauncherVertex::Describe(Fields<LauncherVertex>& fields)
{
    fields.Add("offset", &LauncherVertex::offset);
    fields.Add("highJump", &LauncherVertex::highJump);
}

void TrapLauncher::Describe(Fields<TrapLauncher>& fields)
{
    fields.Inherit<Trap>();
    fields.Add("K", &TrapLauncher::K);
    fields.Add("defaultVertices", &TrapLauncher::defaultVertices);
    fields.Add("vertexTransforms", &TrapLauncher::vertexTransforms);
    fields.Add("minCompression", &TrapLauncher::minCompression);
}

void TrapLauncher::OnCreate()
{
    Trap::OnCreate();
    if (vertexTransforms)
        vertices = vertexTransforms->GetComponentsInChildren<LauncherVertex>();
    // The greatest offset decides what Launch counts as a high jump. Default landing points are
    // not included.
    for (const Ref<LauncherVertex>& vertex : vertices)
        highestVertexHight = std::max(highestVertexHight, vertex->offset);
}

void TrapLauncher::Launch()
{
    if (_normalizedCompression < minCompression)
        return;
    // The list is emptied first, so that the loop can put a creature back into it.
    for (const Ref<Character>& character : std::exchange(characters, {}).present()) {
        // The height grows in proportion to the compression. With K at 200, a mass of 2 and a
        // compression of 0.5 this is 50, which under a gravity of 10 gives a rise of 50 / 20 =
        // 2.5.
        const float speedSquared = K / character->rigidBody()->mass() * Clamp01(_normalizedCompression);
        const Flight flight = PlanFlight(*character, speedSquared / (2 * gravity()));
        // One that is too dazed to jump still stands here, and nothing would announce it a second time.
        if (!Throw(*character, flight, flight.vertex && flight.vertex->offset >= highestVertexHight))
            characters.Add(character);
    }
}

Ref<LauncherVertex> TrapLauncher::GetBestVertex(float maxHeight, Vec3 planarDirection, const Character& character) const
{
    const auto liesAhead = [&](const LauncherVertex& vertex) {
        const Vec3 way = ProjectOnPlane(LandingPointOf(vertex) - character.position(), object().up());
        return Angle(planarDirection, way) <= kMaxAngleAhead;
    };

    Ref<LauncherVertex> best;
    // The last default point ahead wins here, and stands unless a regular one qualifies below.
    for (const Ref<LauncherVertex>& vertex : defaultVertices)
        if (vertex && liesAhead(*vertex))
            best = vertex;
    float bestHeight = 0;
    for (const Ref<LauncherVertex>& vertex : vertices) {
        if (!vertex || !vertex->object().activeInHierarchy() || !liesAhead(*vertex))
            continue;
        const float height = LandingPointOf(*vertex).y - character.position().y;
        // Both bounds are strict. With a `maxHeight` of 3 and points 1, 2 and 3 above the
        // creature, the one at 2 is chosen; points level with the creature or below it are passed
        // over.
        if (height > bestHeight && height < maxHeight) {
            best = vertex;
            bestHeight = height;
        }
    }
    return best;
}

float TrapLauncher::gravity()
{
    return std::abs(Physics::kGravity.y);
}

Vec3 TrapLauncher::LandingPointOf(const LauncherVertex& vertex) const
{
    // On a tilted launcher the offset still counts along the world's up, not the launcher's.
    return position() + ProjectOnPlane(vertex.position() - position(), object().up()) + Vec3::Up() * vertex.offset;
}

TrapLauncher::Flight TrapLauncher::PlanFlight(const Character& character, float height) const
{
    // A negative height would make the square root below NaN.
    height = std::max(height, 0.0f);
    const float rise = std::sqrt(2 * gravity() * height);
    const Vec3 direction = character.pathFinder()->currDir().WithY(0).normalized();
    Flight flight{Vec3::Up() * rise, direction, GetBestVertex(height, direction, character)};
    if (!flight.vertex) {
        Log::Warning("[TrapLauncher] {} has no landing point ahead of {}", name(), character.name());
        return flight;
    }

    // A default landing point may lie above the arc; then the top of the arc is aimed at it.
    const Vec3 way = LandingPointOf(*flight.vertex) - character.position();
    // Time to the top plus time down to the landing point. With gravity 10, height 5 and a point
    // 1.8 up, the rise speed is 10, so it takes 1 + 0.8 = 1.8 seconds; a point 3.6 ahead then
    // needs a forward speed of 2.
    const float time = rise / gravity() + std::sqrt(2 * std::max(height - way.y, 0.0f) / gravity());
    // Dividing by a time close to zero would give a huge speed, so a flight shorter than a physics
    // step goes straight up.
    if (time >= Time::kPhysicsStep)
        flight.velocity += direction * (Dot(way, direction) / time);
    return flight;
}

bool TrapLauncher::Throw(Character& character, const Flight& flight, bool isHighJump)
{
    character.currentState().jump(flight.velocity);
    // The jump call reports nothing back, so the state is asked whether it took. After a refusal,
    // animation and rotation stay untouched.
    if (!character.states->IsInState<Jumping>())
        return false;
    character.animatorWrapper()->SetBool(HashZuplets::_hashJumpHigh, isHighJump);
    character.animatorWrapper()->SetBool(HashZuplets::_hashJumpMedium, !isHighJump);
    character.rotInterpolator()->_interpolationTime = kTurnTime;
    character.rotInterpolator()->InterpolateToDir(flight.direction);
    return true;
}
