/*
 * Holds two independent traps. ProtoStopTrap swaps two triggers and a colour as a key goes down
 * and up. ProtoTeleportTrap remembers the creature that entered last and, on a tap, starts a
 * routine that lets it dance, moves it to the target and sets it idling or walking again.
 */
#include "traps/teleports/ProtoTraps.h"

#include "creatures/Character.h"
#include "creatures/CharacterState.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "traps/CharacterList.h"

namespace {

constexpr Color kGo{0, 1, 0, 1};
constexpr Color kStop{1, 0, 0, 1};

}  // namespace

void ProtoStopTrap::Describe(Fields<ProtoStopTrap>& fields)
{
    fields.Inherit<Trap>();
    fields.Add("danceTrigger", &ProtoStopTrap::danceTrigger);
    fields.Add("moveTrigger", &ProtoStopTrap::moveTrigger);
    fields.Add("trapKey", &ProtoStopTrap::trapKey);
}

void ProtoStopTrap::OnBegin()
{
    meshRenderer = GetComponentInChildren<MeshRenderer>();
    SetStopping(false);
}

void ProtoStopTrap::OnFrame()
{
    if (Input::KeyDown(trapKey))
        SetStopping(true);
    // Tested second, so a press and release within one frame ends as released.
    if (Input::KeyUp(trapKey))
        SetStopping(false);
}

void ProtoStopTrap::SetStopping(bool stopping)
{
    danceTrigger->SetActive(stopping);
    moveTrigger->SetActive(!stopping);
    meshRenderer->material()->SetColor(stopping ? kStop : kGo);
}

void ProtoTeleportTrap::Describe(Fields<ProtoTeleportTrap>& fields)
{
    fields.Inherit<Trap>();
    fields.Add("teleportTarget", &ProtoTeleportTrap::teleportTarget);
    fields.Add("teleportTime", &ProtoTeleportTrap::teleportTime);
    fields.Add("mesh", &ProtoTeleportTrap::mesh);
    fields.Add("particles", &ProtoTeleportTrap::particles);
}

void ProtoTeleportTrap::OnTriggerEnter(Collider& other)
{
    if (const auto character = CharacterList::CharacterOf(other))
        characterToTeleport = character;
}

void ProtoTeleportTrap::OnTriggerExit(Collider& /*other*/)
{
    characterToTeleport = nullptr;
}

void ProtoTeleportTrap::OnTapChanged(const MsgEvtTapChanged& data)
{
    if (!data.justPressed)
        return;
    particles->Play();
    if (!teleportTarget) {
        Log::Warning("{}: there is no point to teleport to", object().path());
    } else if (CharacterList::IsPresent(characterToTeleport)) {
        // A new tap drops the routine still waiting, so that two never act at once.
        StopAllRoutines();
        StartRoutine(CoTeleport(characterToTeleport));
    }
}

// Holds its own reference, since characterToTeleport may be cleared or replaced during a wait.
// With a teleportTime of 0.25 the creature moves after 0.25 s and goes on after 0.5 s.
Routine ProtoTeleportTrap::CoTeleport(Ref<Character> character)
{
    character->currentState().dance();
    co_await Seconds(teleportTime);
    // The creature may be gone after a wait, so its presence is checked again before it is
    // touched.
    if (!CharacterList::IsPresent(character))
        co_return;
    character->object().SetPosition(teleportTarget->position());
    co_await Seconds(teleportTime);
    if (CharacterList::IsPresent(character))
        character->isStationary() ? character->currentState().idle() : character->currentState().walk();
}
