/*
 * Turns the entry of a Zuplet's collider into one command, chosen by the action that the content
 * sets. The command goes to the creature's current state, its path finder or its object, and each
 * case returns, so none runs into the next.
 */
#include "traps/volumes/ZupletTrigger.h"

#include "creatures/CharacterState.h"
#include "creatures/paths/PathFinder.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/physics/Collider.h"

namespace {

constexpr float kJumpTime = 1;
constexpr float kShadeOutTime = 1;

}  // namespace

void ZupletTrigger::Describe(Fields<ZupletTrigger>& fields)
{
    fields.Add("triggerAction", &ZupletTrigger::triggerAction);
    fields.Add("target", &ZupletTrigger::target);
}

void ZupletTrigger::OnTriggerEnter(Collider& other)
{
    const auto zuplet = other.GetComponent<ZupletPS4>();
    if (!zuplet)
        return;
    switch (triggerAction) {
    case TriggerActions::Stop: return zuplet->currentState().idle();
    case TriggerActions::Dance: return zuplet->currentState().dance();
    case TriggerActions::Move: return zuplet->currentState().walk();
    case TriggerActions::TurnAround: return zuplet->pathFinder()->BackToSrcWayPoint();
    case TriggerActions::Jump:
        // Without a target a jump logs a warning and leaves the Zuplet as it was, while a teleport
        // passes over the lack in silence.
        if (!target)
            return Log::Warning("{}: there is no target to jump to", object().path());
        return zuplet->currentState().jumpTo(target->position(), kJumpTime);
    case TriggerActions::Teleport:
        if (target)
            zuplet->object().SetPosition(target->position());
        return;
    case TriggerActions::Die: return zuplet->OnCrushed(kShadeOutTime);
    }
}
