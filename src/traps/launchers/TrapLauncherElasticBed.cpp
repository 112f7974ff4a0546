/*
 * Runs a trampoline whose trigger volume records how creatures arrive and whose launches use those
 * records up. OnTriggerEnter stores position and velocity and adds the creature to the bed's list.
 * LaunchCharacter, called on a shake or by OnFrame when the surface springs back, plans a flight
 * from each record, throws, and kicks the surface down. A thrown creature passes through the
 * surface until RemoveCharacter, on its exit from the volume, restores contact.
 */
#include "traps/launchers/TrapLauncherElasticBed.h"

#include "creatures/Character.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace {

constexpr int kInputEffects = 3;

}  // namespace

void ElasticBedPlattform::Describe(Fields<ElasticBedPlattform>& fields)
{
    fields.Add("elasticBedTrap", &ElasticBedPlattform::elasticBedTrap);
}

void ElasticBedPlattform::OnTriggerEnter(Collider& other)
{
    const auto character = CharacterList::CharacterOf(other);
    // A creature on its way up is leaving, not falling in, and a record of it would lead to
    // another throw.
    if (!CharacterList::IsPresent(character) || character->rigidBody()->velocity().y > 0)
        return;
    // One record per creature: a second would throw it twice in one launch. The first is kept, as
    // it describes the original fall.
    if (std::any_of(initialData.begin(), initialData.end(),
                    [&](const auto& fall) { return fall.character == character; }))
        return;
    initialData.push_back({character, character->position(), character->rigidBody()->velocity()});
    elasticBedTrap->AddCharacter(character);
}

void ElasticBedPlattform::OnTriggerExit(Collider& other)
{
    if (const auto character = CharacterList::CharacterOf(other))
        RemoveCharacter(character);
}

void ElasticBedPlattform::RemoveCharacter(Ref<Character> character)
{
    // The record and the bed's own list must be cleared together, so the removal goes through this
    // method for an exit and for a dead creature alike.
    std::erase_if(initialData, [&](const auto& fall) { return fall.character == character; });
    elasticBedTrap->RemoveCharacter(character);
}

void TrapLauncherElasticBed::Describe(Fields<TrapLauncherElasticBed>& fields)
{
    fields.Inherit<TrapLauncher>();
    fields.Add("elasticBedPlattform", &TrapLauncherElasticBed::elasticBedPlattform);
    fields.Add("plattformBody", &TrapLauncherElasticBed::plattformBody);
    fields.Add("autoLaunchLimitTransform", &TrapLauncherElasticBed::autoLaunchLimitTransform);
    fields.Add("sleepTime", &TrapLauncherElasticBed::sleepTime);
    fields.Add("defaultHeight", &TrapLauncherElasticBed::defaultHeight);
    fields.Add("feedbackSpeed", &TrapLauncherElasticBed::feedbackSpeed);
}

void TrapLauncherElasticBed::OnFrame()
{
    DropTheDead();
    if (!characters.empty() && isSpringingBack())
        LaunchCharacter(false);
}

void TrapLauncherElasticBed::OnAccelerometerAngularVelocityChangued(
    const MsgEvtAccelGyroAngularVelocityChanged& /*data*/)
{
    // With a `sleepTime` of 0.5, after a shake at 10 seconds one at 10.5 is dropped and one at
    // 10.6 counts. Throws by the surface itself don't touch `lastLaunch`.
    if (Time::now() <= lastLaunch + sleepTime)
        return;
    lastLaunch = Time::now();
    LaunchCharacter(true);
}

void TrapLauncherElasticBed::LaunchInputEffect()
{
    LaunchInputEffect(Random::Range(0, kInputEffects), false);
}

void TrapLauncherElasticBed::LaunchCharacter(bool calculateHeight)
{
    // Must precede the loop, which dereferences the creature of every record.
    DropTheDead();
    for (const auto& [character, position, velocity] : std::exchange(elasticBedPlattform->initialData, {})) {
        // The drop since entry, plus the height that the entry speed stands for. A creature now 1
        // below where it entered at speed 6, under a gravity of 10, gets 1 + 36 / 20 = 2.8.
        const float fall = position.y - character->position().y + velocity.y * velocity.y / (2 * gravity());
        const Flight flight = PlanFlight(*character, calculateHeight ? fall : defaultHeight);
        if (Throw(*character, flight, flight.vertex && flight.vertex->highJump))
            LetThroughSurface(*character, true);
    }
    // The downward push also makes isSpringingBack false, so OnFrame does not launch again until
    // the surface is rising once more.
    plattformBody->SetVelocity(Vec3::Up() * -feedbackSpeed);
    LaunchInputEffect();
}

void TrapLauncherElasticBed::RemoveCharacter(Ref<Character> character)
{
    characters.Remove(character);
    if (character)
        LetThroughSurface(*character, false);
}

void TrapLauncherElasticBed::DropTheDead()
{
    for (const Ref<Character>& character : characters.Prune())
        elasticBedPlattform->RemoveCharacter(character);
}

bool TrapLauncherElasticBed::isSpringingBack() const
{
    return plattformBody->velocity().y > 0 && plattformBody->position().y >= autoLaunchLimitTransform->position().y;
}

void TrapLauncherElasticBed::LetThroughSurface(const Character& character, bool through) const
{
    if (const auto collider = character.GetComponent<Collider>())
        collider->IgnoreContacts(*plattformBody->GetComponent<Collider>(), through);
}
