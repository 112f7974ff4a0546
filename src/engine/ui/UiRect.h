#pragma once

#include "engine/scene/Component.h"

/// Where in its parent's rectangle an element hangs. The `Fill` kinds stretch with the parent: `FillTop` is a bar along
/// the top, `FillWidth` one across the middle.
enum class UiAnchor {
    Center,
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Fill,
    FillWidth,
    FillHeight,
    FillLeft,
    FillRight,
    FillTop,
    FillBottom,
};

/// The anchor's point in a rectangle, 0..1 from the bottom left.
Vec2 PointOf(UiAnchor anchor);

/// The rectangle of an interface element, in canvas units around the object's origin. The object's pose places, turns
/// and scales it; in content, `at` counts from the anchor. An object without one has the rectangle of its parent.
class UiRect : public Component {
public:
    // Before an animator notes the pose that it adds to.
    static constexpr int kRunOrder = -100;

    static void Describe(Fields<UiRect>& fields);

    UiRect() = default;

    /// The rectangle of any object, in its own space.
    static Rect Of(const SceneObject& object);
    Rect rect() const;

    /// On an axis that the anchor stretches, this is added to the parent's size.
    Vec2 size() const { return ownSize; }
    void SetSize(Vec2 size);
    /// The point of the rectangle that lies on the object's origin, 0..1; by default the anchor's own point.
    Vec2 pivot() const { return ownPivot.value_or(PointOf(ownAnchor)); }
    /// From the anchor to the pivot.
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// The pivot in screen pixels. On an overlay canvas that is also the object's world position.
    Vec2 screenPosition() const;
    bool ContainsScreenPoint(Vec2 point) const;

    void OnActivate() override { FollowAnchors(); }
    void OnParentChanged() override { FollowAnchors(); }
    void OnFieldsChanged() override { FollowAnchors(); }
    /// Adds "position", the anchored position.
    Animatable FindAnimatable(std::string_view property) override;

protected:
    explicit UiRect(Vec2 size) : ownSize(size) {}

private:
    static void FollowAnchors(SceneObject& object, const Rect& parentRect);

    void FollowAnchors();
    Rect parentRect() const;
    Rect RectWithin(const Rect& parent) const;

    UiAnchor ownAnchor = UiAnchor::Center;
    Vec2 ownSize;
    std::optional<Vec2> ownPivot;
    Vec2 appliedAnchor;  // the share of the object's local position that comes from the anchor
};
