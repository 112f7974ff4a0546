/*
 * Describes the handler's field, and checks a pad's trigger one second after the routine starts.
 */
#include "controllers/pads/KeyPadConnectionHandler.h"

#include "controllers/pads/Joystick.h"
#include "controllers/pads/KeyPadServerStates.h"

void KeyPadConnectionHandler::Describe(Fields<KeyPadConnectionHandler>& fields)
{
    fields.Add("serverStates", &KeyPadConnectionHandler::serverStates);
}

// Taken by value, so the routine's own share keeps the pad alive during the wait.
Routine KeyPadConnectionHandler::CoCheckTrigger(std::shared_ptr<Joystick> joystick)
{
    co_await Seconds(1);
    joystick->CheckTrigger();
}
