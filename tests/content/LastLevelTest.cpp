#include "support/game/Solution.h"

#include "creatures/virus/VirusPS4.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/substates/GameSubstates.h"
#include "level/substates/PlayingSubstate.h"

#include <gmock/gmock.h>

namespace {

// The hammer of the last level is worth its detour only if the players can take it and bring it to a virus in time.
// The solution does so, played by a quick team and a slow one.
TEST(LastLevel, ItsSolutionTakesTheHammerAndFlattensTheFlyWithIt)
{
    for (const float lag : {0.0f, 0.6f}) {
        TestParty party("still_3", Players{4}, {.seed = 7});
        std::vector<std::string> flattened;
        party.playing().onVirusDeadEvent.Subscribe([&](VirusPS4& virus) {
            // At a win the survivors burst, which is no one's doing.
            if (!LevelCommon::gameState()->gameSubstates->IsInState<PlayingSubstate>())
                return;
            const auto walkers = party.Walkers();
            const bool isUnderTheHammer = std::ranges::any_of(walkers, [&](const Ref<ZupletPS4>& zuplet) {
                return zuplet->IsPowerUpAtive() && Distance(zuplet->position(), virus.position()) < 1.5f;
            });
            flattened.push_back(virus.object().name() + (isUnderTheHammer ? "" : " by something else"));
        });
        Solution::Play(party, {.lag = lag});
        ASSERT_TRUE(party.RunUntilResult());
        EXPECT_EQ(party.Rescued(), 4) << "lag " << lag;
        EXPECT_THAT(flattened, testing::ElementsAre("Fly")) << "lag " << lag;
    }
}

}  // namespace
