/*
 * Offers the registration of physics components while only naming the registry class.
 */
#pragma once

class Registry;

void RegisterPhysics(Registry& registry);
