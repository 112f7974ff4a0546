#pragma once

#include "engine/scene/Component.h"

/// Shows an object while a certain number of seats is taken: the join card, or the call for a second player.
class ShowForPlayerCount final : public Component {
public:
    static void Describe(Fields<ShowForPlayerCount>& fields);

    void OnActivate() override { Refresh(); }
    void OnLateFrame() override { Refresh(); }

private:
    void Refresh();

    Ref<SceneObject> target;
    int min = 0;
    int max = 3;
};
