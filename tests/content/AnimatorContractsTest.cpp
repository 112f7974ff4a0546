/*
 * Holds the animators in the content to what game code waits on. A table maps the class name of a
 * component to a list of needs, each a predicate on a controller with words for the failure
 * message. Small builders make the needs, nearly all through StateThat, which looks for a named
 * state and then puts a further test to it. One test walks the whole catalogue and checks the
 * table against each owner of a listed class; the other puts a single need to the credits
 * directly.
 */
#include "Catalogue.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/animation/StateGraph.h"

namespace {

using Controller = AnimatorController;
using State = StateGraph::State;

/// Something that code waits on, and would wait on for ever if the animator lacked it.
struct Need {
    // Completes the sentence "<path> lacks ..." when the need is not met, so it reads as a noun
    // phrase.
    std::string description;
    std::function<bool(const Controller&)> isMetBy;
};

using StateTest = std::function<bool(const Controller&, const StateGraph::Layer&, const State&)>;

// The name may occur in several layers; one state that has it and passes the test is enough. The
// lambda copies the name and the test, because the needs in the table outlive this call. The inner
// lambdas run before it returns and can capture by reference.
Need StateThat(const std::string& name, std::string_view description, StateTest test)
{
    return {fmt::format("a state \"{}\"{}", name, description), [=](const Controller& controller) {
                return std::ranges::any_of(controller.graph().layers, [&](const StateGraph::Layer& layer) {
                    return std::ranges::any_of(layer.states, [&](const State& state) {
                        return state.name == name && test(controller, layer, state);
                    });
                });
            }};
}

Need Has(const std::string& name)
{
    return StateThat(name, "", [](const auto&...) { return true; });
}

Need Exits(const std::string& name)
{
    // A transition without conditions waits on no parameter, so the state can be left even if code
    // never sets one. One such transition suffices, whatever conditions the others have.
    return StateThat(name, " that exits by itself", [](const auto&, const auto&, const State& state) {
        return std::ranges::any_of(state.transitions, [](const auto& way) { return way.conditions.empty(); });
    });
}

Need Held(const std::string& name)
{
    return StateThat(name, " that is held", [](const Controller& controller, const auto&, const State& state) {
        // With no way out and a clip that does not loop, the animator comes to rest in this state.
        // The check for loops matters: a looping clip would have no end to rest at. An index
        // outside the clips throws from at() and fails the test.
        return state.transitions.empty() && !controller.clips().at(std::size_t(state.clip))->loops();
    });
}

Need Lasts(const std::string& name, float least, float most)
{
    return StateThat(name, fmt::format(" of {} to {} s", least, most),
                     [=](const Controller& controller, const auto&, const State& state) {
                         // The state's speed divides the clip's length: a clip of 3 s at speed 2
                         // lasts 1.5 s, which is within the 1.45 to 1.55 s asked of JumpEvent.
                         // Both bounds are inclusive.
                         const float seconds = controller.clips().at(std::size_t(state.clip))->length() / state.speed;
                         return seconds >= least && seconds <= most;
                     });
}

// Only the parameter's name is compared, not the value or the comparison that the condition asks
// for. A transition without conditions tests nothing, so it gives false.
bool Tests(const Controller& controller, const StateGraph::Transition& way, const std::string& parameter)
{
    return std::ranges::any_of(way.conditions, [&](const StateGraph::Condition& condition) {
        return controller.graph().parameters.at(std::size_t(condition.parameter)).name == parameter;
    });
}

Need Leads(const std::string& parameter, const std::string& name)
{
    return StateThat(name, fmt::format(" that \"{}\" leads to", parameter),
                     [=](const Controller& controller, const auto& layer, const State& goal) {
                         return std::ranges::any_of(layer.states, [&](const State& from) {
                             return std::ranges::any_of(from.transitions, [&](const StateGraph::Transition& way) {
                                 // The goal's index is its distance from the start of the layer's
                                 // states. That holds only because StateThat hands on a reference
                                 // to the element itself; a copied State would give a meaningless
                                 // index. The search covers the transitions of states in the same
                                 // layer.
                                 return layer.IsWithin(way.target, int(&goal - layer.states.data())) &&
                                        Tests(controller, way, parameter);
                             });
                         });
                     });
}

Need LeftBy(const std::string& parameter, const std::string& name)
{
    return StateThat(name, fmt::format(" that \"{}\" leaves", parameter),
                     [=](const Controller& controller, const auto&, const State& state) {
                         return std::ranges::any_of(state.transitions,
                                                    [&](const auto& way) { return Tests(controller, way, parameter); });
                     });
}

Need Repeats(const std::string& name)
{
    return StateThat(name, " that re-enters itself", [](const auto&, const auto& layer, const State& state) {
        // The state's own name hash gives the target to look for, so this asks for a transition
        // from the state back to itself. Without one, a repeated trigger could not restart it from
        // within.
        return std::ranges::count(state.transitions, layer.Find(state.nameHash), &StateGraph::Transition::target) > 0;
    });
}

Need Deactivates(const std::string& name)
{
    return StateThat(name, " that deactivates its object", [](const auto&, const auto&, const State& state) {
        return std::ranges::any_of(state.behaviours, [](const auto& behaviour) {
            return behaviour->typeInfo()->IsNamed("AnimStateDisableOnEnd");
        });
    });
}

// Looks through all clips of the controller, whichever state plays them, so it does not prove that
// a given state fires the event.
Need Fires(const std::string& operation)
{
    return {fmt::format("an event {}", operation), [=](const Controller& controller) {
                return std::ranges::any_of(controller.clips(), [&](const auto& clip) {
                    return std::ranges::count(clip->events(), operation, &AnimationEvent::operation) > 0;
                });
            }};
}

/// By the class of a component: what some animator on or below its object must offer.
const std::map<std::string, std::vector<Need>> kContracts{
    {"ZupletPS4",
     {Exits("AppearPipe"), Leads("turn_180", "Turn180"), Exits("Turn180"), Fires("Turn"), Exits("Land"),
      Leads("stunned", "Stunned"), LeftBy("exit_stun", "Stunned"), Leads("enter_tube", "StartEnterTube"),
      Lasts("StartEnterTube", 0, 0.99f), LeftBy("exit_tube", "InTube"), Lasts("ExitTube", 0.21f, 5), Exits("ExitTube"),
      Leads("win", "Win"), Leads("exit", "DisappearPipe"), Fires("ExitAnimationFinished")}},
    {"VirusPS4",
     {Leads("turn_180", "Turn180"), Exits("Turn180"), Fires("Turn"), Leads("eat_zuplet", "Eating"), Exits("Eating"),
      Has("angry"), Has("angryWait"), Leads("lose", "lose_in"), Exits("lose_in"), Has("VirusEvent"),
      Lasts("JumpEvent", 1.45f, 1.55f), LeftBy("virus_event_appear", "DisappearVirusEvent"), Has("CameraOut"),
      Has("CameraOutWakeUp")}},
    {"VirusSnot", {Fires("Shoot")}},
    {"TiledNavMeshAgent",
     {Leads("thanks", "Thanks"), Exits("Thanks"), Fires("OnBornAndTouchFloor"), Exits("NewzupletThanks")}},
    {"TrapDoor", {Has("Open"), Has("Close")}},
    {"CountdownUI", {Repeats("showNumber")}},
    {"PlayerIndicatorImage", {Leads("hide", "leave"), Deactivates("leave")}},
    {"WifiIcon", {Leads("end", "full"), Held("full")}},
    {"FirstZupletsIntro", {Leads("next", "intro1_out"), Held("intro1_out")}},
    {"Sticker",
     {Leads("reset", "sticker_count"), Leads("end_count", "sticker_end_count"), Held("sticker_end_count"),
      Held("new_sticker")}},
    {"NewSticker", {Held("new_sticker_triangle"), Held("new_sticker_square_circle")}},
    {"NewZupletPod", {Fires("OnStartShaking"), Fires("AnimationFinished")}},
    {"NewZupletCamera", {Held("NewZuplet")}},
};

TEST(Content, AnimatorsHaveTheStatesAndEventsThatCodeWaitsOn)
{
    const Catalogue catalogue;
    const auto components = catalogue.All<Component>();
    for (const auto& [className, needs] : kContracts) {
        int owners = 0;
        for (const Ref<Component>& owner : components) {
            if (!owner->typeInfo()->IsNamed(className))
                continue;
            ++owners;
            const auto animators = owner->object().GetComponentsInChildren<Animator>(Search::All);
            for (const Need& need : needs) {
                // An animator may have no controller, and then it meets no need. Different
                // animators below one owner may meet different needs, since each need is searched
                // for afresh.
                const auto meetsIt = [&](const auto& animator) {
                    return animator->controller() && need.isMetBy(*animator->controller());
                };
                EXPECT_TRUE(std::ranges::any_of(animators, meetsIt))
                    << owner->object().path() << " lacks " << need.description;
            }
        }
        // Without this count a renamed or removed class would match no owner, and its needs would
        // pass unchecked.
        EXPECT_GT(owners, 0) << "no content has a " << className;
    }
}

TEST(Content, TheShortCreditsRunOnceInRealTimeOverAMask)
{
    const TestWorld world;
    const SceneObject& credits = *Content::Template("credits/short");
    const Animator& animator = *credits.GetComponent<Animator>();
    // Held is used here outside the table: the roll must stop on its last frame and not start
    // over.
    EXPECT_TRUE(Held("roll").isMetBy(*animator.controller()));
    EXPECT_TRUE(animator.realTime());
    EXPECT_TRUE(credits.Find("black_mask"));
}

}  // namespace
