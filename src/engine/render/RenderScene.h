#pragma once

#include "engine/render/Atmosphere.h"
#include "engine/scene/Engine.h"

class BlobShadow;
class Camera;
class Renderer;

/// The active components that make up the picture, each list in order of activation.
class RenderScene final : public System {
public:
    /// Into `sorted`, in drawing order: those with a render texture first, then by `order`.
    void SortCameras(std::vector<Camera*>& sorted) const;

    void PrepareDraw() override;

    std::vector<Renderer*> renderers;
    /// Those that move on by themselves between frames, such as particles and trails: a level holds a few of them
    /// among hundreds of meshes, whose `Advance` does nothing.
    std::vector<Renderer*> simulated;
    std::vector<Camera*> cameras;
    std::vector<BlobShadow*> shadows;
    std::vector<SunLight*> suns;
    std::vector<Atmosphere*> atmospheres;
    AtmosphereSettings defaultAtmosphere;
};
