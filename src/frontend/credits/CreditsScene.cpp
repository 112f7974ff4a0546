/*
 * Fills the credits stage with creatures made from the save. Activation shuffles the places,
 * strips their marker meshes and pairs them by index with the saved DNA. A pair that yields a skin
 * goes to Place, which builds the creature and sets it walking.
 */
#include "frontend/credits/CreditsScene.h"

#include "creatures/HashZuplets.h"
#include "creatures/generation/ZupletSkin.h"
#include "creatures/generation/ZupletsFactory.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/MainSystem.h"
#include "foundation/helpers/ExtSceneObject.h"
#include "foundation/helpers/ExtTransform.h"
#include "foundation/helpers/HArray.h"
#include "frontend/hub/grid/TiledNavMeshAgent.h"
#include "platform/save/SaveHandler.h"

void CreditsScene::Describe(Fields<CreditsScene>& fields)
{
    fields.Add("zupletsPositions", &CreditsScene::zupletsPositions);
    fields.Add("creditsCamera", &CreditsScene::creditsCamera);
}

void CreditsScene::OnActivate()
{
    HArray::Suffle(zupletsPositions);
    // A mesh on a place only marks it for whoever lays the stage out.
    for (const Ref<SceneObject>& position : zupletsPositions)
        Destroy(position->GetComponent<MeshRenderer>());

    const std::vector<ZupletDNA> saved = SaveHandler::instance->saveData().zuplets;
    // The shorter list sets the limit: with 12 places, 5 saved creatures fill 5 of them, and of 30
    // only the first 12 appear. DNA that gives no skin leaves its place empty, since the next
    // creature takes the next index.
    for (std::size_t i = 0; i < std::min(zupletsPositions.size(), saved.size()); ++i)
        if (const auto skin = saved[i].ToZupletSkin())
            Place(skin, *zupletsPositions[i]);
}

void CreditsScene::Place(const std::shared_ptr<ZupletSkin>& skin, SceneObject& position)
{
    SceneObject& zuplet = *MainSystem::zupletsFactory()->CreateProceduralZuplet(skin, ZupletAIType::Hub);
    ExtSceneObject::SetLayerRecursively(zuplet, Layers::Index("Overall3D"));
    zuplet.SetParent(position);
    // Local values are relative to the parent, so this has to follow SetParent to put the creature
    // on its place.
    ExtTransform::ResetLocal(zuplet);
    Destroy(zuplet.GetComponent<TiledNavMeshAgent>());
    for (const Ref<Animator>& animator : zuplet.GetComponentsInChildren<Animator>(Search::All)) {
        // Real time keeps the march going even while game time is paused.
        animator->SetRealTime(true);
        animator->SetBool(HashZuplets::_hashWalk, true);
    }
}
