#pragma once

#include "engine/scene/Component.h"

/// A soft round shadow on whatever solid surface lies at its object's height. It follows slopes and ends at edges.
class BlobShadow final : public Component {
public:
    static void Describe(Fields<BlobShadow>& fields);

    void OnActivate() override;
    void OnDeactivate() override;

    float radius = 0.5f;
    float reach = 0.3f;  // how far above and below it still falls
    Color color = Color::Hex(0x081838, 0.34f);
};
