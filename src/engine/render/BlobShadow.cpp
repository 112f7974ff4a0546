/*
 * Names the shadow's fields and keeps a bare pointer to it in RenderScene's list from activation
 * until deactivation, which must erase it.
 */
#include "engine/render/BlobShadow.h"

#include "engine/render/RenderScene.h"

void BlobShadow::Describe(Fields<BlobShadow>& fields)
{
    fields.Add("radius", &BlobShadow::radius);
    fields.Add("reach", &BlobShadow::reach);
    fields.Add("color", &BlobShadow::color);
}

void BlobShadow::OnActivate()
{
    Engine::Get<RenderScene>().shadows.push_back(this);
}

void BlobShadow::OnDeactivate()
{
    std::erase(Engine::Get<RenderScene>().shadows, this);
}
