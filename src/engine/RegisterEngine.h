#pragma once

class Registry;

/// Adds the engine's own components and asset classes.
void RegisterEngine(Registry& registry);
