#pragma once

#include "engine/scene/Component.h"

/// Watches the size of the screen.
class ScreenManager final : public Component {
public:
    static void Describe(Fields<ScreenManager>& fields);

    /// The screen's size over the reference size.
    Vec2 resolutionFactor() const { return {currSize.x / _referenceScale.x, currSize.y / _referenceScale.y}; }

    void OnCreate() override { NoticeChange(); }
    void OnFrame() override { NoticeChange(); }

    Event<float /*newWidth*/, float /*newHeight*/> onScreenResolutionChangedDelegate;

private:
    void NoticeChange();

    Vec2 _referenceScale{1024, 768};
    Vec2 currSize;
};
