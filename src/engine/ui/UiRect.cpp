/*
 * Computes rectangles on demand from the parents and keeps local positions in step with their
 * anchors. A local position is the anchor's point in the parent plus an offset, and
 * `appliedAnchor` remembers the first share so that the offset can be recovered. When a size, a
 * parent or a field changes, a walk down the tree swaps the old share for the new one and leaves
 * the offset alone.
 */
#include "engine/ui/UiRect.h"

#include "engine/ui/UiCanvas.h"

namespace {

/// 1 on an axis that follows the parent's size.
Vec2 StretchOf(UiAnchor anchor)
{
    using enum UiAnchor;
    const bool wide = anchor == Fill || anchor == FillWidth || anchor == FillTop || anchor == FillBottom;
    const bool high = anchor == Fill || anchor == FillHeight || anchor == FillLeft || anchor == FillRight;
    return {wide ? 1.0f : 0.0f, high ? 1.0f : 0.0f};
}

void GetPosition(const void* rect, float* channels)
{
    const Vec2 position = static_cast<const UiRect*>(rect)->anchoredPosition();
    channels[0] = position.x;
    channels[1] = position.y;
}

void SetPosition(void* rect, const float* channels)
{
    static_cast<UiRect*>(rect)->SetAnchoredPosition({channels[0], channels[1]});
}

}  // namespace

Vec2 PointOf(UiAnchor anchor)
{
    using enum UiAnchor;
    const bool left = anchor == Left || anchor == TopLeft || anchor == BottomLeft || anchor == FillLeft;
    const bool right = anchor == Right || anchor == TopRight || anchor == BottomRight || anchor == FillRight;
    const bool bottom = anchor == Bottom || anchor == BottomLeft || anchor == BottomRight || anchor == FillBottom;
    const bool top = anchor == Top || anchor == TopLeft || anchor == TopRight || anchor == FillTop;
    // An axis that the anchor ties to neither side gets its middle: `FillTop` gives {0.5, 1},
    // `Fill` {0.5, 0.5}.
    return {left ? 0.0f : right ? 1.0f : 0.5f, bottom ? 0.0f : top ? 1.0f : 0.5f};
}

void UiRect::Describe(Fields<UiRect>& fields)
{
    fields.Add("anchor", &UiRect::ownAnchor);
    fields.Add("size", &UiRect::ownSize);
    fields.Add("pivot", &UiRect::ownPivot);
    // Not for designers: a clone has to know that its position includes the anchor already.
    fields.Add("appliedAnchor", &UiRect::appliedAnchor);
}

Rect UiRect::Of(const SceneObject& object)
{
    const Ref<UiRect> nearest = object.GetComponentInParents<UiRect>();
    return nearest ? nearest->rect() : Rect{};
}

Rect UiRect::rect() const
{
    // With no stretched axis the parent's size would be multiplied by zero, so the walk up is
    // spared.
    return RectWithin(StretchOf(ownAnchor) == Vec2{} ? Rect{} : parentRect());
}

void UiRect::SetSize(Vec2 size)
{
    if (std::exchange(ownSize, size) != size)
        FollowAnchors();
}

Vec2 UiRect::anchoredPosition() const
{
    return object().localPosition().xy() - appliedAnchor;
}

void UiRect::SetAnchoredPosition(Vec2 position)
{
    const Vec2 local = position + appliedAnchor;
    object().SetLocalPosition({local.x, local.y, object().localPosition().z});
}

Vec2 UiRect::screenPosition() const
{
    const Ref<UiCanvas> canvas = GetComponentInParents<UiCanvas>();
    return canvas ? canvas->WorldToScreen(position()) : position().xy();
}

bool UiRect::ContainsScreenPoint(Vec2 point) const
{
    const Ref<UiCanvas> canvas = GetComponentInParents<UiCanvas>();
    // Tested in the element's own space, so that its turn and scale count. Without a canvas
    // nothing is hit.
    return canvas && rect().Contains(object().InverseTransformPoint(canvas->ScreenToWorld(point)).xy());
}

Animatable UiRect::FindAnimatable(std::string_view property)
{
    if (property == "position")
        return {this, 2, false, &GetPosition, &SetPosition};
    return Component::FindAnimatable(property);
}

void UiRect::FollowAnchors()
{
    FollowAnchors(object(), parentRect());
}

// Hidden elements are placed too: the game aims effects at them before it shows them.
void UiRect::FollowAnchors(SceneObject& object, const Rect& parentRect)
{
    Rect rect = parentRect;
    if (const Ref<UiRect> element = object.GetComponent<UiRect>()) {
        const Vec2 anchor = parentRect.min() + Scale(parentRect.size(), PointOf(element->ownAnchor));
        // A canvas keeps its position, but its children still follow.
        if (anchor != element->appliedAnchor && !element.As<UiCanvas>()) {
            // The offset has to be read before the share changes. When a centred parent grows from
            // 200 to 300 wide, a `Right` anchor moves from 100 to 150, and an element at 90 goes
            // to 140, still -10 from it.
            const Vec2 position = element->anchoredPosition();
            element->appliedAnchor = anchor;
            element->SetAnchoredPosition(position);
        }
        rect = element->RectWithin(parentRect);
    }
    // Goes on even where the anchor stayed, since a new size alone moves the children's anchors.
    for (int i = 0; i < object.childCount(); ++i)
        FollowAnchors(object.child(i), rect);
}

Rect UiRect::parentRect() const
{
    const Ref<SceneObject> parent = object().parent();
    return parent ? Of(*parent) : Rect{};
}

Rect UiRect::RectWithin(const Rect& parent) const
{
    // With `FillWidth`, a width of -20 in a parent 200 wide gives 180, which a middle pivot starts
    // at -90.
    const Vec2 size = ownSize + Scale(parent.size(), StretchOf(ownAnchor));
    return {-size.x * pivot().x, -size.y * pivot().y, size.x, size.y};
}
