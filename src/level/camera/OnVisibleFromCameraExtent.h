#pragma once

#include "engine/scene/Component.h"

class RailCamera;

/// Stays in view once it has come into view.
class OnVisibleFromCameraExtent final : public Component {
public:
    static void Describe(Fields<OnVisibleFromCameraExtent>& fields);

    void OnFrame() override;

private:
    Ref<RailCamera> railCamera;
};
