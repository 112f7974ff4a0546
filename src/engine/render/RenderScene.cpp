#include "engine/render/RenderScene.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

void RenderScene::SortCameras(std::vector<Camera*>& sorted) const
{
    sorted = cameras;
    // By insertion, which keeps the order of activation among equals without the buffer of a stable sort.
    const auto rank = [](const Camera* camera) { return std::pair(!camera->target, camera->order); };
    for (auto later = sorted.begin(); later != sorted.end(); ++later)
        std::rotate(std::upper_bound(sorted.begin(), later, *later,
                                     [&](const Camera* a, const Camera* b) { return rank(a) < rank(b); }),
                    later, later + 1);
}

void RenderScene::PrepareDraw()
{
    for (Renderer* renderer : simulated)
        renderer->Advance();
}
