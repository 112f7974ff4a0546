#pragma once

#include "engine/scene/Component.h"

class UiText;

/// Tells the room whose phone works the screen. It is hidden while nobody's does.
class MasterCaption final : public Component {
public:
    static void Describe(Fields<MasterCaption>& fields);

    void OnActivate() override { Refresh(); }
    void OnLateFrame() override { Refresh(); }

private:
    void Refresh();

    Ref<SceneObject> caption;
    Ref<UiText> text;  // its term takes {NAME}
};
