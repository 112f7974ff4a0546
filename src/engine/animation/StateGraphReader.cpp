/*
 * Turns a controller's data into a StateGraph and appends the clips that its states use to the
 * caller's list. Parameters are read first, since speeds and conditions are looked up among them.
 * Then the controller node itself is read as the base layer, followed by those under "layers".
 * Within a layer the tree of machines is walked depth first into one flat list, while the
 * transition nodes are set aside. They are parsed once the layer's states are known, because a
 * target is stored as an index.
 */
#include "engine/animation/StateGraphReader.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/animation/Words.h"
#include "engine/core/NameHash.h"

#include <fmt/core.h>

namespace {

constexpr std::size_t kMaxLayers = 32;  // a pose keeps one bit for each

class Reader {
public:
    Reader(const DataNode& controller, AnimatorController::Clips& clips);

    StateGraph graph;

private:
    using Type = AnimatorParameter::Type;

    StateGraph::Layer& layer() { return graph.layers.back(); }

    void ReadParameters(const DataNode& node, Type type);
    void AddParameter(const std::string& name, Type type, float defaultValue, const DataNode& source);
    int Parameter(std::string_view name, const DataNode& source) const;

    void ReadLayer(const std::string& name, const DataNode& node);
    int AddState(const std::string& name, const std::string& path, int parent, const DataNode& transitions);
    void ReadMachine(int machine, const std::string& path, const DataNode& node);
    void ReadState(int index, const DataNode& node);
    void ReadBehaviours(int index, const DataNode& node);

    StateGraph::Transition ReadTransition(const DataNode& node);
    StateGraph::Condition ReadCondition(Words& words, const DataNode& source) const;

    AnimatorController::Clips& clips;
    float defaultFade;
    std::vector<DataNode> transitionsOfStates;  // read last, since they may name later states
};

Reader::Reader(const DataNode& controller, AnimatorController::Clips& clips)
    : clips(clips), defaultFade(controller.Get("fade", 0.0f))
{
    controller.AllowOnly({"bools", "triggers", "ints", "floats", "fade", "any", "states", "layers"});
    ReadParameters(controller["bools"], Type::Bool);
    ReadParameters(controller["triggers"], Type::Trigger);
    ReadParameters(controller["ints"], Type::Int);
    ReadParameters(controller["floats"], Type::Float);

    ReadLayer("Base", controller);
    for (const auto& [name, node] : controller["layers"].entries()) {
        node.AllowOnly({"weight", "mask", "any", "states"});
        // The base layer counts too, so at most 31 more fit.
        if (graph.layers.size() == kMaxLayers)
            node.Fail("too many layers");
        ReadLayer(name, node);
    }
}

void Reader::ReadParameters(const DataNode& node, Type type)
{
    // A plain name or a list of names gives parameters that start at 0; only a map can set other
    // defaults.
    if (!node.isMap()) {
        for (const DataNode& name : OneOrMany(node))
            AddParameter(name.text(), type, 0.0f, name);
        return;
    }
    const bool isFlag = type == Type::Bool || type == Type::Trigger;
    for (const auto& [name, value] : node.entries())
        AddParameter(name, type, isFlag ? float(value.As<bool>()) : value.As<float>(), value);
}

void Reader::AddParameter(const std::string& name, Type type, float defaultValue, const DataNode& source)
{
    // Hashes are compared, not names, because lookups have nothing else to go by.
    if (graph.FindParameter(NameHash(name)) != StateGraph::kNone)
        source.Fail(fmt::format("there are two parameters named '{}'", name));
    graph.parameters.push_back({name, NameHash(name), type, defaultValue});
}

int Reader::Parameter(std::string_view name, const DataNode& source) const
{
    const int parameter = graph.FindParameter(NameHash(name));
    if (parameter == StateGraph::kNone)
        source.Fail(fmt::format("unknown parameter '{}'", name));
    return parameter;
}

void Reader::ReadLayer(const std::string& name, const DataNode& node)
{
    graph.layers.push_back({.name = name, .weight = node.Get("weight", 1.0f)});
    // Held in a local because OneOrMany may return a span over the node itself, which has to live
    // as long as the loop.
    const DataNode mask = node["mask"];
    for (const DataNode& path : OneOrMany(mask))
        layer().mask.push_back(path.text());

    // Positions in this list must match those in the new layer's states, so what the previous
    // layer left has to go first.
    transitionsOfStates.clear();
    ReadMachine(AddState(name, name, StateGraph::kNone, node["any"]), name, node);
    for (std::size_t state = 0; state < transitionsOfStates.size(); ++state)
        for (const DataNode& transition : OneOrMany(transitionsOfStates[state]))
            layer().states[state].transitions.push_back(ReadTransition(transition));
}

int Reader::AddState(const std::string& name, const std::string& path, int parent, const DataNode& transitions)
{
    const int index = static_cast<int>(layer().states.size());
    layer().states.push_back(
        {.name = name, .nameHash = NameHash(name), .pathHash = NameHash(path), .parent = parent, .entry = index});
    transitionsOfStates.push_back(transitions);
    return index;
}

void Reader::ReadMachine(int machine, const std::string& path, const DataNode& node)
{
    const DataNode states = node.Require("states");
    if (states.entries().empty())
        states.Fail("expected at least one state");

    for (const auto& [name, state] : states.entries()) {
        // Short names must be unique in the whole layer, even across machines, since a transition
        // names its target without a path.
        if (layer().Find(NameHash(name)) != StateGraph::kNone)
            state.Fail(fmt::format("there are two states named '{}'", name));
        const std::string statePath = path + '.' + name;
        // The index is kept rather than a reference, since reading a nested machine adds states
        // and may move the vector.
        const int index = AddState(name, statePath, machine, state["to"]);
        ReadBehaviours(index, state["behaviours"]);
        if (state["states"]) {
            state.AllowOnly({"states", "to", "behaviours"});
            ReadMachine(index, statePath, state);
        } else {
            ReadState(index, state);
        }
    }
    // Depth-first order puts the first child right after its machine, and the child's own entry is
    // already settled here. With root 0, machine 1 and state 2, machine 1 gets entry 2 and then
    // the root takes that 2 as well.
    layer().states[machine].entry = layer().states[machine + 1].entry;
}

void Reader::ReadState(int index, const DataNode& node)
{
    // This reference stays valid because nothing below adds a state.
    StateGraph::State& state = layer().states[index];
    state.tagHash = NameHash(node.Get("tag", std::string()));
    if (const DataNode speed = node["speed"]) {
        // A parameter's name is tried first, and only text that matches none is read as a number.
        // With a parameter, the fixed speed stays at 1.
        state.speedParameter = graph.FindParameter(NameHash(speed.text()));
        if (state.speedParameter == StateGraph::kNone)
            state.speed = speed.As<float>();
        if (state.speed < 0.0f)
            speed.Fail("a state cannot play backwards");
    }

    DataNode clipNode = node["clip"];
    if (clipNode)
        node.AllowOnly({"clip", "to", "behaviours", "speed", "tag"});
    else
        clipNode = node.Without("to").Without("behaviours").Without("speed").Without("tag");
    const auto clip = ReadClip(clipNode, state.name);
    const auto known = std::ranges::find(clips, clip);
    // Must come before the push, which may invalidate the iterator. For a new clip the distance is
    // the old size, the very slot that it is about to get: with three clips known, a fourth gets
    // index 3. States that share a clip object share its index.
    state.clip = static_cast<int>(known - clips.begin());
    if (known == clips.end())
        clips.push_back(clip);
}

void Reader::ReadBehaviours(int index, const DataNode& node)
{
    for (const DataNode& behaviour : OneOrMany(node)) {
        // A bare class name is short for a map that holds nothing but "class".
        const DataNode described = behaviour.isText() ? behaviour.MakeMap({{"class", behaviour}}) : behaviour;
        described.Require("class");
        layer().states[index].behaviours.push_back(described.As<std::unique_ptr<StateBehaviour>>());
    }
}

// The target comes first, then clauses in any order. "idle if not walk" gives the target idle and
// the condition walk == 0, with no exit time and the controller's default fade.
StateGraph::Transition Reader::ReadTransition(const DataNode& node)
{
    Words words(node.text(), node);
    const std::string_view target = words.Take();
    StateGraph::Transition transition{.target = layer().Find(NameHash(target)), .fade = defaultFade};
    if (transition.target == StateGraph::kNone)
        node.Fail(fmt::format("unknown state '{}'", target));

    std::optional<bool> reenters;
    while (!words.empty())
        if (words.Accept("if") || words.Accept("and"))
            transition.conditions.push_back(ReadCondition(words, node));
        else if (words.Accept("at"))
            transition.exitTime = words.TakeTime(1.0f);
        else if (words.Accept("fade"))
            transition.fade = words.TakeNumber();
        else if (words.Accept("self"))
            reenters = true;
        else if (words.Accept("noself"))
            reenters = false;
        else
            words.ExpectEnd();
    // A bare target such as "idle" waits for the end of the state. This has to be settled before
    // the re-entry default below, which looks at the exit time.
    if (transition.conditions.empty() && !transition.exitTime)
        transition.exitTime = 1.0f;

    // A condition that goes on holding would restart its target every frame.
    const bool hasTrigger = std::ranges::any_of(transition.conditions, [this](const auto& condition) {
        return graph.parameters[condition.parameter].type == Type::Trigger;
    });
    // An explicit "self" or "noself" wins. Otherwise a trigger or an exit time allows re-entry,
    // and an exit time of 0 counts because only its presence is tested.
    transition.reenters = reenters.value_or(hasTrigger || transition.exitTime);
    return transition;
}

StateGraph::Condition Reader::ReadCondition(Words& words, const DataNode& source) const
{
    using Test = StateGraph::Condition::Test;
    static constexpr std::pair<std::string_view, Test> kComparisons[] = {
        {"==", Test::Equal}, {"!=", Test::NotEqual}, {"<", Test::Less}, {">", Test::Greater}};

    // Conditions compare floats, so "not walk" becomes walk == 0, and a bare "walk" ends up below
    // as walk != 0.
    if (words.Accept("not"))
        return {Parameter(words.Take(), source), Test::Equal, 0.0f};
    const int parameter = Parameter(words.Take(), source);
    // Signs are matched as whole words, so they need spaces around them: "speed > 1" is a
    // comparison, but "speed>1" is looked up as one parameter name.
    for (const auto& [sign, test] : kComparisons)
        if (words.Accept(sign))
            return {parameter, test, words.TakeNumber()};
    return {parameter, Test::NotEqual, 0.0f};
}

}  // namespace

StateGraph ReadStateGraph(const DataNode& controller, AnimatorController::Clips& clips)
{
    // The reader is a temporary, so its graph is moved out rather than copied.
    return Reader(controller, clips).graph;
}

std::shared_ptr<AnimationClip> ReadClip(const DataNode& node, const std::string& name)
{
    if (node.isText())
        return node.As<std::shared_ptr<AnimationClip>>();
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->Read(node);
    return clip;
}
