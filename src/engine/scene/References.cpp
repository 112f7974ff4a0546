/*
 * Resolves the textual references in scene data, of the form `path:Class#number`, to objects and
 * components. ReadReference splits the text at the first colon, FindObject finds the object around
 * the scope or among the templates, and ComponentName picks the component. A path is tried from
 * the scope outwards, and each named step takes the nearest match without going back to try
 * another.
 */
#include "engine/scene/References.h"

SceneObject* FindNearest(SceneObject& scope, std::string_view path)
{
    if (path.starts_with('.'))
        return FollowPath(scope, path);

    const bool isFromTop = path.starts_with('/');
    if (isFromTop)
        path.remove_prefix(1);
    const std::size_t slash = std::min(path.find('/'), path.size());
    for (SceneObject* circle = &scope; circle; circle = circle->Find("..").get()) {
        // A leading slash passes over each circle that has a parent, so the search runs once, from
        // the topmost object.
        if (isFromTop && circle->Find(".."))
            continue;
        SceneObject* found = FollowPath(*circle, path);
        // The circle itself may carry the first name. For "Door/Handle" the rest is "/Handle",
        // whose empty first step stays on the circle; for plain "Door" the rest is empty and the
        // circle is the answer.
        if (!found && circle->name() == path.substr(0, slash))
            found = FollowPath(*circle, path.substr(slash));
        if (found)
            return found;
    }
    return nullptr;
}

namespace {

SceneObject& FindObject(const DataNode& node, std::string_view path, SceneObject* scope)
{
    // Comes before the scope test, so a template can be named where there is no scope.
    if (node.tag() == "!template") {
        if (!Content::Find(std::string(path) + ".yaml"))
            node.Fail(fmt::format("there is no template \"{}\"", path));
        return *Content::Template(path);
    }
    if (!node.tag().empty())
        node.Fail(fmt::format("unknown tag {}", node.tag()));
    if (!scope)
        node.Fail(fmt::format("only a template can be referred to from here: write \"!template {}\"", path));
    SceneObject* found = FindNearest(*scope, path);
    if (!found)
        node.Fail(fmt::format("there is no object \"{}\" around \"{}\"", path, scope->path()));
    return *found;
}

}  // namespace

SceneObject* FollowPath(SceneObject& start, std::string_view path)
{
    SceneObject* object = &start;
    while (object && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        object = (step.empty() || step.starts_with('.') ? object->Find(step) : object->FindDescendant(step)).get();
    }
    return object;
}

ComponentName::ComponentName(std::string_view text, const DataNode& origin) : className(text.substr(0, text.find('#')))
{
    if (className.size() < text.size()) {
        const DataNode number = origin.MakeText(std::string(text.substr(className.size() + 1)));
        ordinal = static_cast<int>(detail::ReadInteger(number, 1, 999));
    }
}

Component* ComponentName::FindOn(const SceneObject& object) const
{
    // An exact match wins over a subclass that stands earlier on the object, and each pass counts
    // from one.
    Component* exact = FindNth(object, true);
    return exact ? exact : FindNth(object, false);
}

Component* ComponentName::FindExactOn(const SceneObject& object) const
{
    return FindNth(object, true);
}

Component* ComponentName::FindNth(const SceneObject& object, bool exact) const
{
    int seen = 0;
    for (int i = 0; i < object.componentCount(); ++i) {
        const TypeInfo& type = *object.component(i).typeInfo();
        if ((exact ? type.name == className : type.IsNamed(className)) && ++seen == ordinal)
            return &object.component(i);
    }
    return nullptr;
}

Tracked* detail::ReadReference(const DataNode& node, SceneObject* scope, ComponentTest test,
                               const std::type_info& wanted)
{
    if (node.isNull())
        return nullptr;
    const std::string_view text = node.text();
    const std::size_t colon = text.find(':');
    SceneObject& object = FindObject(node, text.substr(0, colon), scope);
    if (!test)
        return &object;

    Described* component =
        colon == text.npos ? object.FindOwn(test) : ComponentName(text.substr(colon + 1), node).FindOn(object);
    // A component found by name can still be of the wrong type, so the test applies to both ways.
    if (!component || !test(*component))
        node.Fail(fmt::format("\"{}\" leads to \"{}\", which has no such {}", text, object.path(), ClassName(wanted)));
    return component;
}
