#pragma once

#include "engine/scene/Component.h"

/// A volume that gives every Zuplet that enters it one command. Viruses pay it no heed.
class ZupletTrigger final : public Component {
public:
    enum class TriggerActions { Stop, Dance, Move, TurnAround, Jump, Teleport, Die };

    static void Describe(Fields<ZupletTrigger>& fields);

    void OnTriggerEnter(Collider& other) override;

private:
    TriggerActions triggerAction = TriggerActions::Stop;
    /// Where a jump or a teleport ends.
    Ref<SceneObject> target;
};
