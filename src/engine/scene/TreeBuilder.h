#pragma once

#include "engine/scene/Expander.h"

/// Makes a tree of unwoken objects from a scene or template file. Fields are read last, so that they can refer to any
/// object of the tree and a value that is overridden is never read at all.
class TreeBuilder {
public:
    explicit TreeBuilder(SceneObject& treeHolder) : holder(treeHolder) {}

    void BuildTemplate(const std::string& path);
    void BuildScene(const std::string& name, const DataNode& description);

    SceneObject& AddChild(SceneObject& parent, const DataNode& description);
    void Apply(SceneObject& object, const DataNode& description);
    SceneObject& top() const { return holder; }

private:
    void ApplyTemplate(SceneObject& object, const DataNode& path, const DataNode& arguments);
    static bool ApplyProperty(SceneObject& object, std::string_view key, const DataNode& value);
    void ApplyComponent(SceneObject& object, std::string_view key, const DataNode& fields);
    void ApplyOverride(SceneObject& object, std::string_view key, const DataNode& value);
    static void Remove(SceneObject& object, const DataNode& path);
    void Assign(Component& component, const std::string& field, const DataNode& value);

    void Finish();
    std::vector<Ref<Expander>> RunExpanders();
    void ReadFields(Component& component);

    SceneObject& holder;
    std::vector<std::string> templatesInUse;
    std::unordered_map<Ref<Component>, std::vector<DataNode::Entry>> assignments;
};
