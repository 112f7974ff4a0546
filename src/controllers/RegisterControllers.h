/*
 * Declares the single call that registers the controller classes.
 */
#pragma once

class Registry;

void RegisterControllers(Registry& registry);
