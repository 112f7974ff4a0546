#pragma once

#include "engine/scene/Component.h"

class Material;
class Texture;
class UiPainter;

/// Something that is drawn in its object's rectangle: over the parent and earlier siblings, under the children.
class UiGraphic : public Component {
public:
    static void Describe(Fields<UiGraphic>& fields);

    Color color() const { return tint; }
    void SetColor(Color color) { tint = color; }
    /// Null for the plain interface shader.
    const std::shared_ptr<Material>& material() const { return ownMaterial; }
    void SetMaterial(std::shared_ptr<Material> material) { ownMaterial = std::move(material); }

    /// The object's rectangle less the padding.
    Rect area() const;
    /// The part of the area that is really used, which is what a `UiLayout` packs.
    virtual Rect contentArea() const { return area(); }
    /// What a `UiMask` of the shape `Picture` cuts out.
    virtual std::shared_ptr<Texture> picture() const { return nullptr; }
    virtual void Paint(UiPainter& painter) const = 0;

private:
    Color tint = Color::White();
    Vec2 padding;  // on each side; a negative one reaches beyond the rectangle
    std::shared_ptr<Material> ownMaterial;
};
