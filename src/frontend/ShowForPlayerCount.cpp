/*
 * Switches an object on or off by the number of taken seats, counted anew on activation and in
 * every late frame.
 */
#include "frontend/ShowForPlayerCount.h"

#include "controllers/ServerInputManager.h"

void ShowForPlayerCount::Describe(Fields<ShowForPlayerCount>& fields)
{
    fields.Add("target", &ShowForPlayerCount::target);
    fields.Add("min", &ShowForPlayerCount::min);
    fields.Add("max", &ShowForPlayerCount::max);
}

void ShowForPlayerCount::Refresh()
{
    const auto& seats = ServerInputManager::instance->sortedConnections;
    // A null entry is an empty seat, so the list's length says nothing about the players.
    const auto taken = std::ranges::count_if(seats, [](const DevicePtr& seat) { return seat != nullptr; });
    // Both bounds count as inside: with min 1 and max 1 the target shows for exactly one player.
    target->SetActive(taken >= min && taken <= max);
}
