/*
 * Lets callers pass on a Registry without needing its definition.
 */
#pragma once

class Registry;

void RegisterInput(Registry& registry);
