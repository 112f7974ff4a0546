/*
 * Declares the single call that adds the creature types to a registry.
 */
#pragma once

class Registry;

void RegisterCreatures(Registry& registry);
