#pragma once

#include "engine/ui/UiRect.h"

class Camera;

/// The root of a screenful of interface: 1920 by 1080 units, and wider or higher on a screen of another shape. It sets
/// its own pose. Without a camera it is an overlay, drawn over everything, where a world unit is a screen pixel; with
/// one it stands `planeDistance` in front of that camera. A canvas below another is a canvas of its own.
class UiCanvas final : public UiRect {
public:
    static constexpr int kRunOrder = UiRect::kRunOrder - 1;
    static constexpr Vec2 kReferenceSize = {1920, 1080};

    static void Describe(Fields<UiCanvas>& fields);

    UiCanvas();

    Ref<Camera> camera() const { return renderCamera; }
    void SetCamera(Ref<Camera> camera);
    /// Screen pixels to a canvas unit.
    float scaleFactor() const;

    /// The point of the canvas under a screen pixel, as a world position that an element can be given.
    Vec3 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec3 pointOnCanvas) const;

    /// Follows the screen's size and the camera. The engine calls it every frame.
    void FitToScreen();

    void OnActivate() override;
    void OnDeactivate() override;

    /// A higher one is drawn later; among equals, the one that was activated later.
    int order = 0;
    float planeDistance = 10.0f;

private:
    Vec2 screenSize() const;
    void Place(Vec3 position, Quat rotation, float scale);

    Ref<Camera> renderCamera;
};
