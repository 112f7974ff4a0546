/*
 * Supplies seeded streams for shuffling and makes batches of instances.
 */
#include "foundation/helpers/HArray.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Engine.h"

RandomStream HArray::NewShuffleStream()
{
    static PerRun<std::uint64_t> shuffles;
    // The counter rises with each call and is XORed in above the low 32 bits, so successive
    // shuffles start from different seeds. The first call XORs in 1 << 32.
    RandomStream seeds(Engine::config().seed ^ (++*shuffles << 32));
    return RandomStream(seeds.Next());
}

std::vector<Ref<SceneObject>> HArray::CreateArrayOfInstances(Ref<SceneObject> original, int numElements)
{
    std::vector<Ref<SceneObject>> copies;
    for (int i = 0; i < numElements; ++i)
        copies.push_back(Instantiate(original));
    return copies;
}
