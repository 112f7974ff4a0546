/*
 * Declares the one call that registers the local network classes.
 */
#pragma once

class Registry;

void RegisterLan(Registry& registry);
