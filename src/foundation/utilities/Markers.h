#pragma once

#include "engine/scene/Component.h"

// Components and records that only carry a designer's notes. None of them does anything while the game runs.

class BoxCollider;
class Camera;

/// Names the camera that an interface is meant for.
class RenderUICamera final : public Component {
public:
    static void Describe(Fields<RenderUICamera>& fields);

    Ref<Camera> CameraRender;
};

/// Takes a clip's face events on an object that has no face.
class Dummy final : public Component {
public:
    static void Describe(Fields<Dummy>& fields);

    void SetFace() {}
};

/// The icon that stands for an invisible object in an editing tool.
class DrawEditorIcon final : public Component {
public:
    static void Describe(Fields<DrawEditorIcon>& fields);

    std::string iconName = "gift";
};

/// How an editing tool should show a box collider.
class BoxColliderGizmos final : public Component {
public:
    static void Describe(Fields<BoxColliderGizmos>& fields);

    Color dbgColor{1, 0, 0, 0.3f};
    bool drawOnSelected = true;
    Ref<BoxCollider> boxCollider;
};

/// The limits that an editing tool should offer for a range.
struct MinMaxAttribute {
    MinMaxAttribute(int min, int max) : MinLimit(float(min)), MaxLimit(float(max)) {}

    float MinLimit;
    float MaxLimit;
};

/// Marks a list whose order a designer may change.
struct ReorderableArrayAttribute {};
