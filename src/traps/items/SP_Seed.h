#pragma once

#include "traps/items/ZupletItem.h"

class RandomSfx;
class ZupletPS4;

/// A special seed, which a Zuplet with free hands carries to the exit. The activation above it hides it.
class SP_Seed final : public ZupletItem {
public:
    static void Describe(Fields<SP_Seed>& fields);

    /// A touch alone is no catch.
    void EvaluateCatch(Collider& /*other*/, const std::shared_ptr<AudioClip>& /*catchedSfx*/) override {}
    void OnItemCatched(ZupletPS4& zupletWhoCatchSeed);

protected:
    bool outlastsCatch() const override { return true; }

private:
    std::shared_ptr<RandomSfx> collectedSfx;
};
