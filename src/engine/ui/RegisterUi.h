/*
 * Declares the call that adds the interface's components to a registry.
 */
#pragma once

class Registry;

void RegisterUi(Registry& registry);
