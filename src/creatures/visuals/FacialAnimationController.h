#pragma once

#include "engine/scene/Component.h"

class AnimatedMaterial;
class Material;
class Texture;

/// A face that has a sprite sheet for each expression, where a Zuplet has one atlas for all.
class FacialAnimationController final : public Component {
public:
    struct ExpressionTexture {
        static void Describe(Fields<ExpressionTexture>& fields);

        std::string expressionName;
        std::shared_ptr<Texture> texture;
    };

    static void Describe(Fields<FacialAnimationController>& fields);

    void OnBegin() override;
    void setExpression(const std::string& expressionName);

private:
    Ref<SceneObject> face;
    std::vector<ExpressionTexture> expressionTextureDictionary;
    std::shared_ptr<Material> faceMaterial_;
    Ref<AnimatedMaterial> animateTiledTexture_;
};
