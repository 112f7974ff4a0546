#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class StateBehaviour;

struct AnimatorParameter {
    enum class Type { Bool, Int, Float, Trigger };

    std::string name;
    int nameHash = 0;
    Type type = Type::Bool;
    float defaultValue = 0.0f;
};

/// The states and transitions of a controller. Everything refers to everything else by index.
struct StateGraph {
    static constexpr int kNone = -1;

    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater };

        int parameter = kNone;
        Test test = Test::NotEqual;
        float value = 0.0f;
    };

    struct Transition {
        int target = kNone;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;  // normalised
        float fade = 0.0f;              // seconds
        bool reenters = false;          // may be taken while already in the target
    };

    /// A state, or a machine that holds states. A machine's transitions apply to everything inside it.
    struct State {
        std::string name;
        int nameHash = 0;
        int pathHash = 0;
        int tagHash = 0;
        int parent = kNone;
        int entry = kNone;  // the state that plays when this is entered: itself, unless it is a machine
        int clip = kNone;   // machines have none
        float speed = 1.0f;
        int speedParameter = kNone;
        std::vector<Transition> transitions;
        std::vector<std::shared_ptr<const StateBehaviour>> behaviours;  // each animator copies them
    };

    struct Layer {
        /// The machine that holds the whole layer; its transitions are the any-state ones.
        static constexpr int kRoot = 0;

        /// The state or machine of that short name or full path, or kNone.
        int Find(int hash) const;
        bool IsWithin(int state, int machine) const;

        std::string name;
        float weight = 1.0f;
        std::vector<std::string> mask;  // the objects that it may move, with their children; empty for all
        std::vector<State> states;
    };

    int FindParameter(int nameHash) const;

    std::vector<AnimatorParameter> parameters;
    std::vector<Layer> layers;
};
