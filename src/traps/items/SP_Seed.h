#pragma once

#include "traps/items/ZupletItem.h"

class ZupletPS4;

/// A special seed, which a Zuplet with free hands carries to the exit.
class SP_Seed final : public ZupletItem {
public:
    void OnItemCatched(ZupletPS4& zupletWhoCatchSeed);

protected:
    bool outlastsCatch() const override { return true; }
};
