/*
 * Adds the render types to the registry it is given, one Add for each type, and keeps nothing
 * itself.
 */
#include "engine/render/RegisterRender.h"

#include "engine/data/Registry.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/PostProcess.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"

void RegisterRender(Registry& registry)
{
    registry.Add<Atmosphere>();
    registry.Add<BlobShadow>();
    registry.Add<Camera>();
    // Declared in PostProcess.h beside PostProcess, so no include carries its name.
    registry.Add<CameraPass>();
    registry.Add<MeshRenderer>();
    registry.Add<ParticleEmitter>();
    registry.Add<PostProcess>();
    registry.Add<RenderTexture>();
    registry.Add<SpriteRenderer>();
    registry.Add<SunLight>();
    registry.Add<TrailRenderer>();
}
