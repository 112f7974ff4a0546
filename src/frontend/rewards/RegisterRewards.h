/*
 * Declares the call that adds the reward components to a registry.
 */
#pragma once

class Registry;

void RegisterRewards(Registry& registry);
