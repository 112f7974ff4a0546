#pragma once

#include "support/game/TestParty.h"

/// In the main camera's picture, and clear of its edges, the HUD and the player bar.
bool IsInView(Vec3 point);

/// Right now every walker and the traps near it are in view, and no walker is under 1/16 of the screen high.
/// Only those that are walking count, since a fall may rightly take one out of the picture.
testing::AssertionResult IsWellFramed(const TestParty& party);
