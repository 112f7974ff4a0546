/*
 * Carries out a special seed's catch in OnItemCatched, which names the base class's EvaluateCatch
 * explicitly because this class's own override does nothing. The sound comes from `collectedSfx`,
 * hence the null clip.
 */
#include "traps/items/SP_Seed.h"

#include "creatures/RandomSfx.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/physics/Collider.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"

void SP_Seed::Describe(Fields<SP_Seed>& fields)
{
    fields.Add("collectedSfx", &SP_Seed::collectedSfx);
}

void SP_Seed::OnItemCatched(ZupletPS4& zupletWhoCatchSeed)
{
    ZupletItem::EvaluateCatch(*zupletWhoCatchSeed.GetComponent<Collider>(), nullptr);
    if (const auto audio = MainSystem::audioManager())
        audio->PlayRandomSfx(collectedSfx);
}
