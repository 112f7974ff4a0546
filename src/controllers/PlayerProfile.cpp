/*
 * Gives new profiles the hub's default avatar, or none without a hub.
 */
#include "controllers/PlayerProfile.h"

#include "controllers/ServerInputManager.h"

PlayerProfile::PlayerProfile()
{
    if (ServerInputManager::instance)
        profilePhoto = ServerInputManager::instance->defaultAvatar;
}
