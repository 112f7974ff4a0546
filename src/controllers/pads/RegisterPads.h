/*
 * Declares the one call that enters the pad components into a registry.
 */
#pragma once

class Registry;

void RegisterPads(Registry& registry);
