/*
 * Offers one call that adds the local input types to a registry.
 */
#pragma once

class Registry;

void RegisterLocalInput(Registry& registry);
