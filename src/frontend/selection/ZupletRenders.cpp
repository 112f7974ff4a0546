/*
 * Builds a model of a creature for a seat's camera to film, and takes it away again. ShowZuplet
 * starts from a cleared studio, hangs the new model under spawnPoint and switches the camera on;
 * Clear destroys the model and switches it off.
 */
#include "frontend/selection/ZupletRenders.h"

#include "creatures/HashZuplets.h"
#include "creatures/generation/ProceduralBase.h"
#include "creatures/generation/ZupletsFactory.h"
#include "engine/animation/Animator.h"
#include "engine/data/Required.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "foundation/MainSystem.h"

void ZupletRender::Describe(Fields<ZupletRender>& fields)
{
    fields.Add("renderCamera", &ZupletRender::renderCamera);
    fields.Add("spawnPoint", &ZupletRender::spawnPoint);
}

void ZupletRender::ShowZuplet(const ZupletSkin& skin, int nZuplet)
{
    Clear();
    burntZuplet = MainSystem::zupletsFactory()->CreateProceduralZuplet(std::make_shared<ZupletSkin>(skin),
                                                                       ZupletAIType::ClientSelection);
    burntZuplet->SetParent(spawnPoint->object(), Keep::LocalPose);
    burntZuplet->SetLocalPosition({});
    burntZuplet->SetLocalRotation({});
    shownZuplet = nZuplet;
    // The animator outlives the models, so a view that the last creature's prop had turned round
    // is reset here.
    ShowFront(true);
    spawnPoint->SetTrigger(NameHash("appear"));
    renderCamera->SetEnabled(true);
}

void ZupletRender::Clear()
{
    // The member is emptied before the model is destroyed, so IsShowing is false from then on.
    DestroyNow(std::exchange(burntZuplet, {}));
    renderCamera->SetEnabled(false);
    // A camera that is off no longer draws, and the last picture would stay in its target.
    Required(renderCamera->target, "renderCamera.target").Clear(Color::Clear());
}

void ZupletRender::ShowFront(bool front)
{
    spawnPoint->SetBool(NameHash("front"), front);
}

void ZupletRender::SayThanks()
{
    if (burntZuplet)
        model()._bodyAnimator->SetTrigger(HashZuplets::_hashThanks);
}

ProceduralBase& ZupletRender::model() const
{
    // Needs a model: SayThanks checks burntZuplet and ChangeProp asks IsShowing before coming
    // here.
    return *burntZuplet->GetComponentInChildren<ProceduralBase>();
}

void ZupletRenders::Describe(Fields<ZupletRenders>& fields)
{
    fields.Add("renders", &ZupletRenders::renders);
}

void ZupletRenders::Clear()
{
    for (const auto& render : renders)
        render->Clear();
}
