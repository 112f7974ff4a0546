#pragma once

#include "engine/scene/Component.h"

/// Fades everything on and below its object. Groups inside groups multiply.
class UiGroup final : public Component {
public:
    static void Describe(Fields<UiGroup>& fields) { fields.Add("alpha", &UiGroup::opacity); }

    float alpha() const { return Clamp01(opacity); }
    void SetAlpha(float alpha) { opacity = alpha; }

private:
    float opacity = 1.0f;
};
