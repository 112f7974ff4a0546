#pragma once

#include "engine/scene/Component.h"

/// Knows whether the host's pointer is inside its interface rectangle.
class RectContains final : public Component {
public:
    static bool AreCoordsWithinUiObject(Vec2 screenPoint, const SceneObject& element);

    void OnFrame() override;

    bool bContains = false;
};

/// Knows whether its collider is what the host's pointer points at, as the main camera sees it.
class OnMouseOverBool final : public Component {
public:
    void OnFrame() override;

    bool isMouseOver = false;
};
