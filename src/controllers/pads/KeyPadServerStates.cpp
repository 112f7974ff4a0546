/*
 * Ties the pad path to the shared phase machine: adds the seat avatars and the connection handler
 * to the inherited fields, and passes connection updates straight on to that handler.
 */
#include "controllers/pads/KeyPadServerStates.h"

#include "controllers/pads/KeyPadConnectionHandler.h"
#include "engine/render/Texture.h"

void KeyPadServerStates::Describe(Fields<KeyPadServerStates>& fields)
{
    fields.Inherit<ServerStates>();
    fields.Add("defaultAvatars", &KeyPadServerStates::defaultAvatars);
    fields.Add("connectionHandler", &KeyPadServerStates::connectionHandler);
}

void KeyPadServerStates::UpdateConnections()
{
    connectionHandler->UpdateConnections();
}
