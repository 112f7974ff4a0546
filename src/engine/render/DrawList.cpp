#include "engine/render/DrawList.h"

#include "engine/render/Texture.h"

#include <ranges>

bool DrawBatch::mayReadLargestLevel() const
{
    return texture && texture->hasMipmaps && texture->isSmooth && !material;
}

void DrawList::Clear()
{
    // From the last, so that the first batch of the next frame takes the storage of the first of this one, which most
    // likely needs as much again.
    for (DrawBatch& batch : std::views::reverse(batches))
        Recycle(batch);
    batches.clear();
    covers.clear();
    planeDistance = 0.0f;
}

DrawBatch& DrawList::AddBatch()
{
    if (spare.empty())
        return batches.emplace_back();
    batches.push_back(std::move(spare.back()));
    spare.pop_back();
    return batches.back();
}

void DrawList::DropEmptyBatches()
{
    // The covers come in the order of their batches.
    std::size_t kept = 0, cover = 0;
    for (std::size_t index = 0; index < batches.size(); ++index) {
        for (; cover < covers.size() && covers[cover].batch <= index; ++cover)
            covers[cover].batch = kept;
        if (batches[index].vertices.empty())
            continue;
        if (index != kept)
            std::swap(batches[index], batches[kept]);
        ++kept;
    }
    for (; cover < covers.size(); ++cover)
        covers[cover].batch = kept;
    while (batches.size() > kept) {
        Recycle(batches.back());
        batches.pop_back();
    }
}

void DrawList::Recycle(DrawBatch& batch)
{
    std::vector<DrawVertex> vertices = std::move(batch.vertices);
    vertices.clear();
    spare.push_back({.vertices = std::move(vertices)});
}

DrawList& DrawLists::Add()
{
    if (used == lists.size())
        lists.emplace_back();
    DrawList& list = lists[used++];
    list.Clear();
    return list;
}
