/*
 * Declares the one call that adds the trap components to a registry.
 */
#pragma once

class Registry;

void RegisterTraps(Registry& registry);
