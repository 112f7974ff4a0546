#pragma once

#include "engine/scene/Component.h"
#include "progression/PropItemsUnlockProbabilityChain.h"

class PropItem;

/// Chooses a level's gift, taking up the chain of tiers where the last level left it, and says where it turns up.
class GiftItemConfig final : public Component {
public:
    static void Describe(Fields<GiftItemConfig>& fields);

    void OnBegin() override;

    /// Makes the gift, unless the chain has no tier with a prop left to win.
    void SelectPropItemsUnlockProbability();
    /// Puts the gift on the appear point that is nearest to any Zuplet.
    void MovePropItem();
    /// A gift that has not turned up yet never will.
    void Stop();

private:
    void CreateGift(PropItemsUnlockProbabilityChainElement tier);

    Ref<SceneObject> templateItemBasic, templateItemRare, templateItemSpecial;
    std::vector<Ref<SceneObject>> positionsToAppear;

    std::shared_ptr<PropItemsUnlockProbabilityChain> propItemsProbChain;
    Ref<PropItem> templateItem;  // this level's gift
};

/// A volume below a `GiftItemConfig`. When the last Zuplet gets this far, it is too late for a gift.
class NoMorePropsTrigger final : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};
