/*
 * Turns a head count into skins, and skins into creatures. Family and shape are drawn as two
 * separate number arrays of equal length, and the entries with the same index are paired and
 * handed to the factory as enum values. One creature is then built per skin, so the result keeps
 * the order of the skins.
 */
#include "creatures/generation/ZupletsGenerator.h"

#include "creatures/generation/ZupletsFactory.h"
#include "foundation/MainSystem.h"
#include "foundation/helpers/HArray.h"

namespace HArray = Helpers::HArray;

void ZupletsGenerator::Describe(Fields<ZupletsGenerator>& fields)
{
    fields.Add("shuffleZuplets", &ZupletsGenerator::shuffleZuplets);
    fields.Add("movementPercentage", &ZupletsGenerator::movementPercentage);
    fields.Add("temperaturePercentage", &ZupletsGenerator::temperaturePercentage);
    fields.Add("lightPercentage", &ZupletsGenerator::lightPercentage);
    fields.Add("squarePercentage", &ZupletsGenerator::squarePercentage);
    fields.Add("trianglePercentage", &ZupletsGenerator::trianglePercentage);
    fields.Add("spherePercentage", &ZupletsGenerator::spherePercentage);
}

std::vector<int> ZupletsGenerator::CreateRandomPropertyArray(int count, std::array<float, 3> shares) const
{
    // A value with no share must not turn up in the random draw.
    std::vector<int> candidates;
    for (int value = 0; value < 3; ++value)
        if (shares[value] > 0)
            candidates.push_back(value);

    // With fewer creatures than values, quotas would always give the same ones.
    const bool usesQuotas = count >= std::ssize(candidates);
    // Quotas go by position: ten creatures with shares of 0.33 get four 0s (places 0 to 0.3),
    // three 1s (0.4 to 0.6) and three 2s.
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        const float place = float(i) / float(count);
        const int byQuota = place < shares[0] ? 0 : place < shares[0] + shares[1] ? 1 : 2;
        values.push_back(usesQuotas ? byQuota : HArray::GetRandom(candidates));
    }
    // Quotas come out in ascending order, so without the shuffle low families would be paired with
    // low shapes.
    if (shuffleZuplets)
        HArray::Suffle(values);
    return values;
}

std::vector<std::shared_ptr<ZupletSkin>> ZupletsGenerator::GenerateSkins(int count) const
{
    // The order of the shares sets the number that is cast to ZupletFamily below: light 0,
    // temperature 1, movement 2.
    const auto families =
        CreateRandomPropertyArray(count, {lightPercentage, temperaturePercentage, movementPercentage});
    const auto shapes = CreateRandomPropertyArray(count, {squarePercentage, trianglePercentage, spherePercentage});

    std::vector<std::shared_ptr<ZupletSkin>> skins;
    for (std::size_t i = 0; i < families.size(); ++i) {
        skins.push_back(MainSystem::zupletsFactory()->GetProceduralZupletSkin(static_cast<ZupletFamily>(families[i]),
                                                                              static_cast<ZupletShape>(shapes[i])));
    }
    return skins;
}

std::vector<Ref<SceneObject>> ZupletsGenerator::Generate(int count, ZupletAIType use) const
{
    std::vector<Ref<SceneObject>> creatures;
    for (const auto& skin : GenerateSkins(count)) {
        const Ref<SceneObject> creature = MainSystem::zupletsFactory()->CreateProceduralZuplet(skin, use);
        creature->SetLocalPosition({});
        creature->SetLocalRotation(Quat::Identity());
        creature->SetActive(true);
        creatures.push_back(creature);
    }
    return creatures;
}
