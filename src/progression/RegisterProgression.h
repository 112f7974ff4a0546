/*
 * Declares the one call that adds the progression components to a registry.
 */
#pragma once

class Registry;

void RegisterProgression(Registry& registry);
