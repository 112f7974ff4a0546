/*
 * Swaps the face's main texture for the one listed under an expression's name and restarts the
 * tile animation. The material and the animation are fetched from the face object in OnBegin, so
 * that object needs a Renderer.
 */
#include "creatures/visuals/FacialAnimationController.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "foundation/animation/AnimatedMaterial.h"

void FacialAnimationController::ExpressionTexture::Describe(Fields<ExpressionTexture>& fields)
{
    fields.Add("expressionName", &ExpressionTexture::expressionName);
    fields.Add("texture", &ExpressionTexture::texture);
}

void FacialAnimationController::Describe(Fields<FacialAnimationController>& fields)
{
    fields.Add("face", &FacialAnimationController::face);
    fields.Add("expressionTextureDictionary", &FacialAnimationController::expressionTextureDictionary);
    fields.Operation("setExpression", &FacialAnimationController::setExpression);
}

void FacialAnimationController::OnBegin()
{
    faceMaterial_ = face->GetComponent<Renderer>()->material();
    animateTiledTexture_ = face->GetComponent<AnimatedMaterial>();
}

void FacialAnimationController::setExpression(const std::string& expressionName)
{
    for (const ExpressionTexture& expression : expressionTextureDictionary) {
        // The first entry with a matching name wins, and an unknown name leaves the face as it is.
        // Before OnBegin there is no material, and the call does nothing.
        if (faceMaterial_ && expression.expressionName == expressionName) {
            faceMaterial_->SetMainTexture(expression.texture);
            animateTiledTexture_->Reset();
            return;
        }
    }
}
