/*
 * Declares the function that adds the platform's types to a registry.
 */
#pragma once

class Registry;

void RegisterPlatform(Registry& registry);
