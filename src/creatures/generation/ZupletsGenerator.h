#pragma once

#include "creatures/generation/ZupletSkin.h"
#include "engine/scene/Component.h"

/// Draws a crowd with set shares of each family and shape.
class ZupletsGenerator final : public Component {
public:
    static void Describe(Fields<ZupletsGenerator>& fields);

    std::vector<std::shared_ptr<ZupletSkin>> GenerateSkins(int count) const;
    /// Active creatures at the origin.
    std::vector<Ref<SceneObject>> Generate(int count, ZupletAIType use) const;
    Ref<SceneObject> GenerateSingle(ZupletAIType use) const { return Generate(1, use).front(); }

    /// Values 0, 1 and 2 in those shares; whatever the first two leave goes to 2.
    std::vector<int> CreateRandomPropertyArray(int count, std::array<float, 3> shares) const;

private:
    bool shuffleZuplets = true;
    // Fractions of 1.
    float movementPercentage = 0.33f, temperaturePercentage = 0.33f, lightPercentage = 0.33f;
    float squarePercentage = 0.33f, trianglePercentage = 0.33f, spherePercentage = 0.33f;
};
