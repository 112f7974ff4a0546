#pragma once

#include "engine/scene/SceneObject.h"

/// Calls that a designer binds to something happening: `[{target: Door, call: OpenDoor}, {target: Lamp, call:
/// SetActive, with: true}]`. `call` is "SetActive" or an operation that one of the target's components lists.
class ActionList {
public:
    void Invoke() const;
    bool empty() const { return actions.empty(); }

private:
    friend struct Codec<ActionList>;

    struct Action {
        Ref<SceneObject> target;
        std::string operation;
        DataNode argument;
    };

    std::vector<Action> actions;
};

template <>
struct Codec<ActionList> {
    static void Read(ActionList& list, const DataNode& node, SceneObject* scope);
    static void Copy(ActionList& to, const ActionList& from, const CloneMap& clones);
};
