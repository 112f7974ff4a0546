/*
 * Sets up a world with a path network and puts creatures into it, either just placed or already
 * walking.
 */
#include "Yard.h"

#include "creatures/generation/ZupletsFactory.h"
#include "creatures/paths/PathMapper.h"
#include "creatures/states/Walking.h"
#include "engine/physics/RigidBody.h"
#include "foundation/MainSystem.h"
#include "foundation/animation/AnimatorControllerWrapper.h"

Yard::Yard(std::string_view pieces, std::uint64_t seed, const Files& files)
    : TestWorld("fixtures/creature_services", {.seed = seed})
{
    // Files are written first, since the pieces may refer to them by name; the path objects follow
    // the pieces.
    for (const auto& [file, text] : files)
        WriteContent(file, text);
    Add(pieces);
    Add("- {name: Paths, PathManager: {}, PathMapper: {}}");
}

ZupletPS4& Yard::Place(Vec3 position, Vec3 facing)
{
    // Drawn from Random, so an extra creature shifts the draws that follow.
    const auto family = static_cast<ZupletFamily>(Random::Range(0, 3));
    const auto shape = static_cast<ZupletShape>(Random::Range(0, 3));
    const auto creature = MainSystem::zupletsFactory()->CreateProceduralZuplet(family, shape, ZupletAIType::InGame);
    creature->SetPose(position, Quat::LookRotation(facing));

    ZupletPS4& zuplet = *creature->GetComponent<ZupletPS4>();
    zuplet.Init(nullptr);
    Get<PathMapper>().RegisterZuplet(zuplet);
    return zuplet;
}

ZupletPS4& Yard::Walker(Vec3 position, Vec3 facing)
{
    ZupletPS4& zuplet = Place(position, facing);
    // EXPECT, because ASSERT needs a function that returns void. Time passes here, so creatures
    // placed earlier move on too.
    EXPECT_TRUE(RunUntilIn<Walking>(zuplet));
    RunFrames(4);
    return zuplet;
}

void Yard::Drop(ZupletPS4& zuplet, Vec3 from)
{
    zuplet.object().SetPosition(from);
    // Speed from before would otherwise carry over into the fall.
    zuplet.rigidBody()->SetVelocity({});
}

bool IsPlaying(const Character& creature, std::string_view state)
{
    return creature.animatorWrapper()->IsInState(NameHash(state));
}
