#pragma once

#include "engine/scene/Component.h"

/// Shows the object's children only inside a shape that fills its rectangle. Inside another mask, the outer one still
/// cuts to its upright rectangle.
class UiMask final : public Component {
public:
    /// `Picture` is the alpha of the object's own image.
    enum class Shape { Rectangle, Round, Picture };

    static void Describe(Fields<UiMask>& fields)
    {
        fields.Add("shape", &UiMask::shape);
        fields.Add("showGraphic", &UiMask::showGraphic);
    }

    Shape shape = Shape::Rectangle;
    /// Whether the object's own image is drawn as well.
    bool showGraphic = true;
};
