/*
 * Reads calls bound in content, makes them in list order, and repoints them when their owner is
 * cloned. Read checks operations against the target while loading, so a misspelt name fails there
 * and not when Invoke runs.
 */
#include "engine/scene/ActionList.h"

#include "engine/scene/Component.h"

namespace {

constexpr std::string_view kSetActive = "SetActive";

bool Offers(const SceneObject& target, std::string_view operation)
{
    const auto hasIt = [operation](const Ref<Component>& component) { return component->HasOperation(operation); };
    return std::ranges::any_of(target.GetComponents<Component>(), hasIt);
}

}  // namespace

void ActionList::Invoke() const
{
    for (const Action& action : actions) {
        // An entry whose target is gone is skipped, and the later ones still run.
        if (!action.target)
            continue;
        Guarded(action.target.get(), "an action list", [&] {
            if (action.operation == kSetActive)
                action.target->SetActive(action.argument.As<bool>());
            else
                action.target->CallOperation(action.operation, action.argument);
        });
    }
}

void Codec<ActionList>::Read(ActionList& list, const DataNode& node, SceneObject* scope)
{
    list.actions.clear();
    for (const DataNode& item : node.items()) {
        item.AllowOnly({"target", "call", "with"});
        const ActionList::Action action{item.Require("target").As<Ref<SceneObject>>(scope), item.Require("call").text(),
                                        item["with"]};
        // SetActive belongs to the object, so no component is asked for it. The converted value is
        // dropped: the conversion is there to make a bad argument fail at load.
        if (action.operation == kSetActive)
            item.Require("with").As<bool>();
        else if (!action.target || !Offers(*action.target, action.operation))
            item.Fail(fmt::format("the target has no operation \"{}\"", action.operation));
        list.actions.push_back(action);
    }
}

void Codec<ActionList>::Copy(ActionList& to, const ActionList& from, const CloneMap& clones)
{
    // The assignment leaves targets as they were in the source list; the loop then maps each one
    // through the clones.
    to = from;
    for (ActionList::Action& action : to.actions)
        CopyValue(action.target, action.target, clones);
}
