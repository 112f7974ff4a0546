/*
 * Declares the one call that adds the animation types to a registry.
 */
#pragma once

class Registry;

void RegisterAnimation(Registry& registry);
