#pragma once

class Registry;

/// Adds the components and asset classes of the phone link and the game.
void RegisterGame(Registry& registry);
