/*
 * Fills a symmetric table of meeting layers from the settings, so that a pair listed under one
 * layer counts for both.
 */
#include "engine/physics/internal/LayerMatrix.h"

#include "engine/data/Asset.h"

LayerMatrix::LayerMatrix()
{
    const DataNode meets = Content::Data("settings/layers").Require("meets");
    for (const auto& [name, others] : meets.entries()) {
        const int layer = Layers::Read(others.MakeText(name));
        for (const DataNode& other : others.items())
            Set(layer, Layers::Read(other), true);
    }
}

void LayerMatrix::Set(int a, int b, bool meet)
{
    // Throws for a layer outside the table.
    partners.at(a).set(b, meet);
    partners.at(b).set(a, meet);
}
