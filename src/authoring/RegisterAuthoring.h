/*
 * Declares the single call that enters the authoring types in a registry.
 */
#pragma once

class Registry;

void RegisterAuthoring(Registry& registry);
