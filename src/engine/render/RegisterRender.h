/*
 * Declares the one call that adds the render types to a Registry.
 */
#pragma once

class Registry;

void RegisterRender(Registry& registry);
