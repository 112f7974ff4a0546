#pragma once

#include "traps/items/ZupletItem.h"

/// One of the three seeds of a level, which counts as soon as a Zuplet touches it.
class Seed final : public ZupletItem {};
