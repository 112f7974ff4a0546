#include "engine/render/RenderScene.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

std::vector<Camera*> RenderScene::SortedCameras() const
{
    std::vector<Camera*> sorted = cameras;
    std::ranges::stable_sort(sorted, {},
                             [](const Camera* camera) { return std::pair(!camera->target, camera->order); });
    return sorted;
}

void RenderScene::PrepareDraw()
{
    for (Renderer* renderer : renderers)
        renderer->Advance();
}
