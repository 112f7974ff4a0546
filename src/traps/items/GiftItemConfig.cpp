/*
 * Picks the tier of a level's gift by walking a chain of tiers from a position kept in the
 * preferences, so that successive levels move along it. At the start it looks for the next tier
 * with a prop still to win, makes the gift from that tier's template and stores the position after
 * it. Later calls place the gift near a Zuplet or switch it off, and the trigger does the latter
 * once one Zuplet at most remains.
 */
#include "traps/items/GiftItemConfig.h"

#include "creatures/zuplet/ZupletPS4.h"
#include "engine/core/Random.h"
#include "engine/device/Preferences.h"
#include "engine/physics/Collider.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/ZupletsInGameManager.h"
#include "progression/GameProgression.h"
#include "traps/items/PropItem.h"

namespace {

constexpr const char* kChainPositionKey = "ProbChainN";
/// A new player starts somewhere among this many.
constexpr int kFirstPositions = 20;

int StoredChainPosition(int chainLength)
{
    const int stored = Preferences::Has(kChainPositionKey) ? Preferences::GetInt(kChainPositionKey)
                                                           : Random::Range(0, kFirstPositions);
    // In a chain of 12, a stored 11 is used as it is, while 12 starts again at 0. This also covers
    // a first draw beyond a short chain, and a chain that has become shorter.
    return stored >= 0 && stored < chainLength ? stored : 0;
}

ZupletsInGameManager& LevelZuplets()
{
    return *LevelCommon::gameState()->zupletsInGameManager;
}

}  // namespace

void GiftItemConfig::Describe(Fields<GiftItemConfig>& fields)
{
    fields.Add("templateItemBasic", &GiftItemConfig::templateItemBasic);
    fields.Add("templateItemRare", &GiftItemConfig::templateItemRare);
    fields.Add("templateItemSpecial", &GiftItemConfig::templateItemSpecial);
    fields.Add("positionsToAppear", &GiftItemConfig::positionsToAppear);
}

void GiftItemConfig::OnBegin()
{
    // `MovePropItem` reads each point's position, so empty entries have to go first.
    std::erase(positionsToAppear, nullptr);
    propItemsProbChain = LevelCommon::propItemsProbChain();
    if (propItemsProbChain)
        SelectPropItemsUnlockProbability();
    else
        Log::Warning("{}: there is no chain of tiers to choose a gift from", object().path());
}

void GiftItemConfig::SelectPropItemsUnlockProbability()
{
    const GameProgression& progression = *GameProgression::instance;
    const auto& chain = propItemsProbChain->Chain;
    const int length = static_cast<int>(chain.size());
    const int start = StoredChainPosition(length);
    if (progression.AreAllPropsUnlocked() || progression.AreAllWorldPropsUnlocked()) {
        // The position moves on by one even though no gift is made.
        Preferences::SetInt(kChainPositionKey, start + 1);
        return;
    }
    // Looks at each place once, going round the end: from 3 in a chain of 5 the order is 3, 4, 0,
    // 1, 2. If no tier has a prop left, there is no gift and the stored position stays.
    for (int step = 0; step < length; ++step) {
        const int index = (start + step) % length;
        if (!progression.AreAllTierWorldPropsUnlocked(static_cast<PropTier>(chain[index]))) {
            // After the last place this stores the chain's length, which `StoredChainPosition`
            // reads as 0.
            Preferences::SetInt(kChainPositionKey, index + 1);
            CreateGift(chain[index]);
            return;
        }
    }
}

void GiftItemConfig::CreateGift(PropItemsUnlockProbabilityChainElement tier)
{
    // The tier's number is the index, so the order here must match the values of the enum.
    const Ref<SceneObject> templates[] = {templateItemBasic, templateItemRare, templateItemSpecial};
    templateItem = Instantiate(templates[static_cast<std::size_t>(tier)], object())->GetComponent<PropItem>();
    templateItem->giftItemConfig = this;
}

// Needs a gift to have been made, as it moves `templateItem` without a check.
void GiftItemConfig::MovePropItem()
{
    if (positionsToAppear.empty()) {
        Log::Warning("{}: there is no appear point for the gift", object().path());
        return;
    }
    // Stands if no Zuplet has spawned, so the gift then goes to the first point.
    Ref<SceneObject> nearest = positionsToAppear.front();
    float shortest = std::numeric_limits<float>::infinity();
    for (const Ref<ZupletPS4>& zuplet : LevelZuplets().GetAllZupletsInState(ZupletInGameState::Spawned)) {
        for (const Ref<SceneObject>& point : positionsToAppear) {
            // Compares every spawned Zuplet with every point. With distances of 6 and 4 for one
            // and 3 and 9 for another, the first point wins with 3. On a tie the earlier find
            // stays.
            if (const float distance = Distance(zuplet->position(), point->position()); distance < shortest) {
                shortest = distance;
                nearest = point;
            }
        }
    }
    templateItem->object().SetPose(nearest->position(), nearest->rotation());
}

void GiftItemConfig::Stop()
{
    // There may be no gift, when the chain is absent or has nothing left to win.
    if (templateItem)
        templateItem->bActive = false;
}

void NoMorePropsTrigger::OnTriggerEnter(Collider& other)
{
    if (other.GetComponent<ZupletPS4>() && LevelZuplets().GetNumTotalZupletsIngame() <= 1)
        GetComponentInParents<GiftItemConfig>()->Stop();
}
