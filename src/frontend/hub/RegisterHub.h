/*
 * Declares the call that adds the hub's components to a registry.
 */
#pragma once

class Registry;

void RegisterHub(Registry& registry);
