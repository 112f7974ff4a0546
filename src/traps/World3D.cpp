/*
 * Collects the level's traps, exit tubes and items once at creation and then hands events down to
 * them. News about a device goes only to the traps whose control that device holds, while pausing
 * and resuming go to every trap in the list. The list is not refreshed, so a trap added below the
 * world later is not told.
 */
#include "traps/World3D.h"

#include "controllers/DeviceConnection.h"
#include "traps/Trap.h"
#include "traps/items/Items.h"
#include "traps/volumes/TubeExit.h"

#include <algorithm>

void World3D::OnCreate()
{
    traps = GetComponentsInChildren<Trap>();
    exitTubes = GetComponentsInChildren<TubeExit>();
    items = GetComponentInChildren<Items>();
    // `Trap::LaunchEffects` hangs its effects here.
    effectInstances = SceneObject::Create("EffectInstances", object());
}

void World3D::OnDeviceDisconnected(const DevicePtr& deviceConnection)
{
    for (const Ref<Trap>& trap : TrapsHeldBy(*deviceConnection))
        trap->OnDeviceDisconnected();
}

void World3D::OnPlayerProfile(const DevicePtr& deviceConnection)
{
    for (const Ref<Trap>& trap : TrapsHeldBy(*deviceConnection))
        trap->OnPlayerProfile(deviceConnection);
}

void World3D::Pause()
{
    for (const Ref<Trap>& trap : traps)
        trap->OnGamePaused();
}

void World3D::Resume()
{
    for (const Ref<Trap>& trap : traps)
        trap->OnGameResumed();
}

void World3D::FinishingLevel()
{
    // A level may have no `Items`, and then there is nothing to tell.
    if (items)
        items->FinishingLevel();
}

std::vector<Ref<Trap>> World3D::TrapsHeldBy(const DeviceConnection& deviceConnection) const
{
    const auto& roles = deviceConnection.roles;
    std::vector<Ref<Trap>> held;
    std::copy_if(traps.begin(), traps.end(), std::back_inserter(held), [&](const Ref<Trap>& trap) {
        // A device with roles for controls 0 and 2 holds each trap with either index. A trap
        // without a control is skipped before the roles are compared.
        return trap->controlIndex != Trap::kNoControl &&
               std::any_of(roles.begin(), roles.end(),
                           [&](const PlayerGameRole& role) { return role.controlIndex == trap->controlIndex; });
    });
    return held;
}
