/*
 * Turns descriptions into trees of objects in two phases. `Apply` walks a description and creates
 * children and components at once, but only queues component fields in `assignments`; a template
 * is applied in place, so the overrides and removals that follow find its objects already there.
 * `Finish` then runs the expanders, which may call back into `AddChild` and `Apply` and queue
 * more, reads the queued fields of each component in one go, and finally links and destroys the
 * expanders. A value therefore has to be queued before `Finish` reaches the reading.
 */
#include "engine/scene/TreeBuilder.h"

#include "engine/data/ContentStore.h"
#include "engine/data/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/References.h"
#include "engine/scene/Scenes.h"

namespace {

bool IsComponentKey(std::string_view key)
{
    // `isupper` is undefined for a negative `char`, which a byte of a non-English key can be.
    return !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
}

/// "Door/Leaf" gives "Door" and "Leaf".
std::pair<std::string_view, std::string_view> SplitLastStep(std::string_view path)
{
    // A path without a slash is all last step: "Leaf" gives "" and "Leaf".
    const std::size_t slash = path.rfind('/');
    return slash == path.npos ? std::pair(std::string_view(), path)
                              : std::pair(path.substr(0, slash), path.substr(slash + 1));
}

// Takes the last step as a component and the steps before it as the object that carries it. Null
// when either is absent, so that callers can try the path as an object instead.
Component* FollowPathToComponent(SceneObject& start, std::string_view path, const DataNode& origin)
{
    const auto [objectPath, className] = SplitLastStep(path);
    const SceneObject* object = FollowPath(start, objectPath);
    return object ? ComponentName(className, origin).FindOn(*object) : nullptr;
}

SceneObject& RequirePath(SceneObject& start, std::string_view path, const DataNode& origin)
{
    SceneObject* object = FollowPath(start, path);
    if (!object)
        origin.Fail(fmt::format("there is no object or component \"{}\" here", path));
    return *object;
}

}  // namespace

Ref<SceneObject> Content::Template(std::string_view path)
{
    auto& templates = ContentStore::current().templates;
    auto entry = templates.find(path);
    // A circular reference finds this entry while it is still being built.
    if (entry == templates.end()) {
        // Listed before it is built, so that templates may refer to each other in a circle.
        entry = templates.emplace(path, std::make_unique<Scene>(std::string(path), Scene::Kind::Template)).first;
        try {
            TreeBuilder(entry->second->holder()).BuildTemplate(entry->first);
        } catch (...) {
            // A half-built template must not stay listed, or the next call would return it as if
            // it were whole.
            templates.erase(entry);
            throw;
        }
    }
    return entry->second->holder().child(0);
}

void TreeBuilder::BuildTemplate(const std::string& path)
{
    // Wrapping the path as a `use` sends the outermost template through `ApplyTemplate` too, so
    // its own name is on the stack when something inside it includes it again.
    const DataNode origin;
    AddChild(holder, origin.MakeMap({{"use", origin.MakeText(path)}}));
    Finish();
}

void TreeBuilder::BuildScene(const std::string& name, const DataNode& description)
{
    SceneObject& root = *SceneObject::Create("", holder);
    Apply(root, FillParameters(description));
    // A root that was given neither a name nor a component only groups the scene's objects, as
    // when the description is a plain list. The children leave it before it is destroyed.
    if (root.name().empty() && root.componentCount() == 0) {
        for (const auto& child : root.children())
            child->SetParent({}, Keep::LocalPose);
        DestroyNow(root);
    } else if (root.name().empty()) {
        root.SetName(LastStep(name));
    }
    Finish();
}

SceneObject& TreeBuilder::AddChild(SceneObject& parent, const DataNode& description)
{
    SceneObject& child = *SceneObject::Create("", parent);
    Apply(child, description);
    // Only when neither the description nor the template itself has set a name. A list cannot have
    // a `use`, hence the test for a map.
    if (child.name().empty() && description.isMap() && description["use"])
        child.SetName(LastStep(description["use"].text()));
    return child;
}

// The order decides who wins: first the template, then the object's own keys over it, then its own
// children, then `set`, which can also reach those children, and `remove` last.
void TreeBuilder::Apply(SceneObject& object, const DataNode& description)
{
    // A bare list is short for an object with nothing but children.
    if (description.isList()) {
        for (const DataNode& child : description.items())
            AddChild(object, child);
        return;
    }

    if (description["use"])
        ApplyTemplate(object, description["use"], description["with"]);
    else if (description["with"])
        description["with"].Fail("\"with\" needs a \"use\" beside it");

    // These keys are handled around the loop; they are listed so that it does not reject them as
    // unknown.
    constexpr std::string_view kStructureKeys[] = {"use", "with", "children", "set", "remove"};
    for (const auto& [key, value] : description.entries())
        if (IsComponentKey(key))
            ApplyComponent(object, key, value);
        else if (!ApplyProperty(object, key, value) && std::ranges::count(kStructureKeys, key) == 0)
            value.FailAtKey(fmt::format("an object has no \"{}\"", key));
    for (const DataNode& child : description["children"].items())
        AddChild(object, child);
    for (const auto& [key, value] : description["set"].entries())
        ApplyOverride(object, key, value);
    for (const DataNode& path : description["remove"].items())
        Remove(object, path);
}

// Applies the template's body to the object itself, so no extra level appears in the tree.
// `templatesInUse` holds just the chain being applied: with A using B using A, the second A is
// found in [A, B] and fails, while the same template used twice side by side is fine.
void TreeBuilder::ApplyTemplate(SceneObject& object, const DataNode& path, const DataNode& arguments)
{
    if (std::ranges::count(templatesInUse, path.text()) > 0)
        path.Fail(fmt::format("\"{}\" includes itself", path.text()));
    const DataNode body = ReadParameterised(path, arguments);
    templatesInUse.push_back(path.text());
    Apply(object, body);
    templatesInUse.pop_back();
}

// Takes effect at once, unlike a component's fields. False means that the key is no property,
// which `Apply` reports and `ApplyOverride` takes as a hint to try the component.
bool TreeBuilder::ApplyProperty(SceneObject& object, std::string_view key, const DataNode& value)
{
    if (key == "name")
        object.SetName(value.text());
    else if (key == "at")
        object.SetLocalPosition(value.As<Vec3>());
    else if (key == "rotate")
        object.SetLocalRotation(value.As<Quat>());
    else if (key == "scale")
        object.SetLocalScale(value.As<Vec3>());
    else if (key == "layer")
        object.SetLayer(Layers::Read(value));
    else if (key == "tag")
        object.SetTag(value.As<std::string>());
    else if (key == "active")
        object.SetActive(value.As<bool>());
    else
        return false;
    return true;
}

void TreeBuilder::ApplyComponent(SceneObject& object, std::string_view key, const DataNode& fields)
{
    const ComponentName name(key, fields);
    // A component that a template has already put there is changed further, not added twice.
    Component* component = name.FindExactOn(object);
    if (!component) {
        const TypeInfo* type = Engine::registry().Find(name.className);
        if (!type)
            fields.Fail(fmt::format("unknown class \"{}\"", name.className));
        // Turned into a data error so that the message points at the place in the content.
        try {
            component = &object.AddComponent(*type);
        } catch (const std::logic_error& error) {
            fields.Fail(error.what());
        }
    }
    if (auto* expander = dynamic_cast<Expander*>(component))
        expander->source = fields;
    for (const auto& [field, value] : fields.entries())
        Assign(*component, field, value);
}

void TreeBuilder::ApplyOverride(SceneObject& object, std::string_view key, const DataNode& value)
{
    // The dot is looked for in the last step only, so object names may contain dots:
    // "Door.01/Light.color" splits at index 13 into "Door.01/Light" and "color".
    const std::size_t dot = key.find('.', key.size() - SplitLastStep(key).second.size());
    const std::string_view target = key.substr(0, dot);
    Component* component = FollowPathToComponent(object, target, value);
    // Without a dot the value describes a whole object or component. An object of that path comes
    // first, and goes through `Apply` with all that a description may hold.
    if (dot == key.npos) {
        if (!component || FollowPath(object, target))
            return Apply(RequirePath(object, target, value), value);
        for (const auto& [field, fieldValue] : value.entries())
            Assign(*component, field, fieldValue);
        return;
    }

    // A child may be named after a component of its parent; the component wins if it has such a field.
    const std::string field(key.substr(dot + 1));
    const bool hasField = component && component->typeInfo()->FindField(component->instanceAddress(), field);
    // The child is not even looked up when the component has the field. A child without such a
    // property leaves the value to the component.
    if (SceneObject* child = hasField ? nullptr : FollowPath(object, target);
        child && ApplyProperty(*child, field, value))
        return;
    if (!component)
        value.Fail(fmt::format("there is no \"{}\" to set here", key));
    Assign(*component, field, value);
}

void TreeBuilder::Remove(SceneObject& object, const DataNode& path)
{
    Component* component = FollowPathToComponent(object, path.text(), path);
    // As in an override without a dot, an object wins over a component of the same path. Values
    // still queued for a destroyed component are never read, since `Finish` visits only what is in
    // the tree.
    if (component && !FollowPath(object, path.text()))
        DestroyNow(component);
    else
        DestroyNow(RequirePath(object, path.text(), path));
}

void TreeBuilder::Assign(Component& component, const std::string& field, const DataNode& value)
{
    // Belongs to the component itself and is set at once, outside the queue.
    if (field == "enabled")
        return component.SetEnabled(value.As<bool>());
    auto& entries = assignments[component];
    // A map may change just some fields of a record, so the earlier values still count.
    if (!value.isMap())
        std::erase_if(entries, [&](const DataNode::Entry& entry) { return entry.key == field; });
    // Order counts: {min: 1} and then {max: 2} are both kept and handed over in that order, while
    // a plain value after them would be left alone in the queue for that field.
    entries.push_back({field, value});
}

void TreeBuilder::Finish()
{
    const auto expanders = RunExpanders();
    // By now every object exists that a field could refer to. Expanders had their values taken out
    // in `RunExpanders`, so those are not read again.
    for (const auto& component : holder.GetComponentsInChildren<Component>(Search::All))
        ReadFields(*component);
    // A reference is empty if its expander was destroyed on the way.
    for (const auto& expander : expanders)
        if (expander)
            expander->Link();
    for (const auto& expander : expanders)
        DestroyNow(expander);
}

// Works in rounds, because what one expander builds may contain others. A set `builder` marks
// those that have run. Rounds 0 to 15 may expand; if any still wait at round 16, it counts as
// endless.
std::vector<Ref<Expander>> TreeBuilder::RunExpanders()
{
    constexpr int kMaxRounds = 16;
    std::vector<Ref<Expander>> done;
    for (int round = 0;; ++round) {
        auto waiting = holder.GetComponentsInChildren<Expander>(Search::All);
        std::erase_if(waiting, [](const Ref<Expander>& expander) { return expander->builder != nullptr; });
        if (waiting.empty())
            return done;
        if (round == kMaxRounds)
            waiting.front()->source.Fail("this keeps expanding into itself");
        for (const auto& expander : waiting) {
            // An expander earlier in this round may have destroyed this one.
            if (!expander)
                continue;
            // `Build`, `Overlay` and `tree` go through this pointer, and `Expand` needs its own
            // fields, so both come before it.
            expander->builder = this;
            ReadFields(*expander);
            expander->Expand();
            done.push_back(expander);
        }
    }
}

void TreeBuilder::ReadFields(Component& component)
{
    // Extracting also forgets the values, so a second call does nothing.
    auto pending = assignments.extract(component);
    if (!pending)
        return;
    try {
        // `Assign` adds an entry whenever it makes a list, so there is a front. It is copied
        // before the list is moved away.
        const DataNode first = pending.mapped().front().value;
        component.Read(first.MakeMap(std::move(pending.mapped())));
    } catch (const DataError& error) {
        throw DataError(fmt::format("{} on \"{}\"", error.what(), component.object().path()));
    }
}

// Usable from `Expand` on, once `builder` is set.
SceneObject& Expander::Build(SceneObject& parent, const DataNode& description)
{
    return builder->AddChild(parent, description);
}

SceneObject& Expander::Build(SceneObject& parent, std::string_view yaml)
{
    return Build(parent, DataNode::Parse(yaml, source.where() + " expanded"));
}

// What is queued from `Expand` is still read by `Finish`; from `Link` it would come too late.
void Expander::Overlay(SceneObject& target, const DataNode& description)
{
    builder->Apply(target, description);
}

SceneObject& Expander::tree() const
{
    return builder->top();
}
