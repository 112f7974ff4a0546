#pragma once

#include "support/TestWorld.h"

/// A test that runs once for each level that the worlds list.
class ShippedLevel : public testing::TestWithParam<std::string> {};
