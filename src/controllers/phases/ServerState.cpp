/*
 * Exposes the two links of a phase: to its machine and to its waiter.
 */
#include "controllers/phases/ServerState.h"

#include "controllers/phases/ConnectionsWaiter.h"
#include "controllers/phases/ServerStates.h"

void ServerState::Describe(Fields<ServerState>& fields)
{
    fields.Add("serverStates", &ServerState::serverStates);
    fields.Add("connectionWaiter", &ServerState::connectionWaiter);
}
