/*
 * Places the children of rows and columns by measuring them, adding up their lengths and writing
 * their local positions. Layouts run from the innermost out, because an outer one measures what an
 * inner one may just have resized. Each pass gathers its items, sums their size, resizes its own
 * rectangle if asked to, and only then reads that rectangle to place them.
 */
#include "engine/ui/UiLayout.h"

#include "engine/ui/UiGraphic.h"

namespace {

Rect ContentOf(const SceneObject& object)
{
    const Ref<UiGraphic> graphic = object.GetComponent<UiGraphic>();
    return graphic ? graphic->contentArea() : UiRect::Of(object);
}

}  // namespace

void UiLayout::Describe(Fields<UiLayout>& fields)
{
    fields.Add("direction", &UiLayout::direction);
    fields.Add("spacing", &UiLayout::spacing);
    fields.Add("align", &UiLayout::align);
    fields.Add("padding", &UiLayout::padding);
    fields.Add("hug", &UiLayout::hug);
}

void UiLayout::ArrangeAll(SceneObject& root)
{
    // Kept from one frame to the next. A layout that lays out another canvas meanwhile gets a list of its own.
    thread_local auto& kept = *new std::vector<Ref<UiLayout>>();
    std::vector<Ref<UiLayout>> layouts = std::move(kept);
    root.GetComponentsInChildren(layouts);
    for (auto layout = layouts.rbegin(); layout != layouts.rend(); ++layout)
        if ((*layout)->enabled())
            (*layout)->Arrange();
    // The references are dropped here, so that only the storage is kept.
    layouts.clear();
    kept = std::move(layouts);
}

void UiLayout::Arrange()
{
    thread_local auto& kept = *new std::vector<Item>();
    std::vector<Item> items = std::move(kept);
    CollectItems(items);
    const Vec2 size = SizeOf(items);
    if (hug)
        Hug(size);

    const Rect rect = UiRect::Of(object());
    const Vec2 point = PointOf(align);
    const Vec2 corner = rect.min() + padding + Scale(rect.size() - padding * 2 - size, point);
    float used = 0;
    for (const auto& [child, content] : items) {
        const Vec2 slack = Scale(size - content.size(), point);
        // Since y points up, a column starts at the top: heights 30 and 20 with spacing 16 make
        // 66, and the lower edges land at 36 and 0.
        const Vec2 place =
            direction == Direction::Row ? Vec2{used, slack.y} : Vec2{slack.x, size.y - used - content.height};
        // Turns an edge into an origin: content from -50 to 50 puts the origin 50 to the right of
        // its left edge.
        const Vec2 origin = corner + place - content.min();
        child->SetLocalPosition({origin.x, origin.y, child->localPosition().z});
        used += (direction == Direction::Row ? content.width : content.height) + spacing;
    }
    kept = std::move(items);
}

void UiLayout::CollectItems(std::vector<Item>& items) const
{
    items.clear();
    for (int i = 0; i < object().childCount(); ++i) {
        SceneObject& child = object().child(i);
        if (child.activeSelf() && child.GetComponent<UiRect>())
            items.push_back({&child, ContentOf(child)});
    }
    // An empty child would otherwise still cost a gap. One with a size on either axis stays.
    std::erase_if(items, [](const Item& item) { return item.content.size() == Vec2{}; });
}

Vec2 UiLayout::SizeOf(const std::vector<Item>& items) const
{
    // The count is unsigned, so with no items one less would wrap to a huge number.
    const float gaps = items.empty() ? 0 : spacing * static_cast<float>(items.size() - 1);
    Vec2 sum = {gaps, gaps};
    Vec2 largest;
    for (const Item& item : items) {
        sum += item.content.size();
        largest = {std::max(largest.x, item.content.width), std::max(largest.y, item.content.height)};
    }
    return direction == Direction::Row ? Vec2{sum.x, largest.y} : Vec2{largest.x, sum.y};
}

void UiLayout::Hug(Vec2 contentSize)
{
    const Ref<UiRect> rect = GetComponent<UiRect>();
    if (!rect)
        return;
    const Vec2 wanted = contentSize + padding * 2;
    rect->SetSize(direction == Direction::Row ? Vec2{wanted.x, rect->size().y} : Vec2{rect->size().x, wanted.y});
}
