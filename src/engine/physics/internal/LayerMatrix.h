#pragma once

#include "engine/scene/Layers.h"

#include <array>
#include <bitset>

/// Which layers meet which, as content/settings/layers.yaml has it.
class LayerMatrix {
public:
    LayerMatrix();

    bool Meet(int a, int b) const { return partners.at(a).test(b); }
    void Set(int a, int b, bool meet);

private:
    std::array<std::bitset<Layers::kCount>, Layers::kCount> partners;
};
