/*
 * Holds the link to the phase that a receiver belongs to, and follows it to the input hub.
 */
#include "controllers/phases/InputReceiver.h"

#include "controllers/phases/ServerStates.h"

void InputReceiver::Describe(Fields<InputReceiver>& fields)
{
    fields.Add("serverState", &InputReceiver::serverState);
}

ServerInputManager& InputReceiver::hub() const
{
    return *serverState->serverStates->serverInputManager;
}
