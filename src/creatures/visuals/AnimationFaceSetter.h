#pragma once

#include "engine/scene/Component.h"

/// Shows the cell of the face atlas whose number the face animator writes into `frame`.
class AnimationFaceSetter final : public Component {
public:
    static void Describe(Fields<AnimationFaceSetter>& fields);

    void OnFieldsChanged() override;

    int size = 0;  // cells along each side
    float frame = 0;
};
