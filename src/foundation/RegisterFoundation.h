/*
 * Declares the call that registers the foundation's components; `Registry` may stay incomplete
 * here.
 */
#pragma once

class Registry;

void RegisterFoundation(Registry& registry);
