#pragma once

#include "engine/data/Asset.h"

enum class PropItemsUnlockProbabilityChainElement { Basic, Rare, Special };

/// The order in which the tiers of gifts turn up, round and round.
class PropItemsUnlockProbabilityChain final : public Asset {
public:
    static void Describe(Fields<PropItemsUnlockProbabilityChain>& fields)
    {
        fields.Add("Chain", &PropItemsUnlockProbabilityChain::Chain);
    }

    std::vector<PropItemsUnlockProbabilityChainElement> Chain;
};
