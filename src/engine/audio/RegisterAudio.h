/*
 * Declares the call that adds audio types to a registry.
 */
#pragma once

class Registry;

void RegisterAudio(Registry& registry);
