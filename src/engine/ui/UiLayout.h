#pragma once

#include "engine/ui/UiRect.h"

/// Lines its active children up in a row or a column. A text takes only the room that its words need, so an icon stays
/// beside it in every language. This is done just before drawing: with no window it happens only when asked for.
class UiLayout final : public Component {
public:
    enum class Direction { Row, Column };

    static void Describe(Fields<UiLayout>& fields);

    /// Arranges every layout on and below an object, the innermost first.
    static void ArrangeAll(SceneObject& root);

private:
    struct Item {
        SceneObject* object;
        Rect content;  // around the object's origin, in the layout's units
    };

    void Arrange();
    void CollectItems(std::vector<Item>& items) const;
    Vec2 SizeOf(const std::vector<Item>& items) const;
    void Hug(Vec2 contentSize);

    Direction direction = Direction::Row;
    float spacing = 16.0f;
    UiAnchor align = UiAnchor::Center;
    Vec2 padding;
    bool hug = false;  // the own rectangle takes the children's length, plus the padding
};
