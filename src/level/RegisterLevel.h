/*
 * Declares the call that registers the level's component types; a reference needs Registry only
 * forward-declared.
 */
#pragma once

class Registry;

void RegisterLevel(Registry& registry);
