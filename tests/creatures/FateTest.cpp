/*
 * Checks how a creature's life in a level ends and that the level hears of it once. Lane waits
 * until a walker is out of its start tube and counts the level's death and rescue events; the
 * tests then kill it, teleport it or let it reach the exit. Pester throws further events at a
 * creature that is already on its way out, to show that a final state holds. The last test follows
 * generated skins through a save file into a second run of the game.
 */
#include "creatures/CharacterStates.h"
#include "creatures/generation/ProceduralBase.h"
#include "creatures/generation/PropDef.h"
#include "creatures/generation/ZupletsGenerator.h"
#include "creatures/sensors/FloorDetector.h"
#include "creatures/states/Dying.h"
#include "creatures/states/EnteringTeleport.h"
#include "creatures/states/EnteringTube.h"
#include "creatures/states/Walking.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "level/substates/PlayingSubstate.h"
#include "platform/PlatformManagerServer.h"
#include "platform/save/SaveData.h"
#include "platform/save/SaveHandler.h"
#include "support/game/TestParty.h"

namespace {

/// A level in play: a lane from a start tube to an exit, with one Zuplet out on it.
class Lane : public TestParty {
public:
    Lane() : TestParty("fixtures/creature_lane"), zuplet(FirstWalker())
    {
        playing().onZupletDeadEvent.Subscribe([this] { ++deaths; });
        playing().onZupletRescuedEvent.Subscribe([this] { ++rescues; });
        // An EXPECT, since the fatal ASSERT macros return from the function and cannot be used in
        // a constructor. Past x = 1 the creature is out of the tube and walking the lane.
        EXPECT_TRUE(RunUntil([this] { return zuplet.position().x > 1; }));
    }

    /// Everything that might knock a creature out of a state that it should never leave.
    void Pester()
    {
        // The state is fetched once, so all the calls below go to the state that was current at
        // the start, even if one of them were to switch it.
        CharacterState& state = zuplet.currentState();
        state.floorLost();
        state.ouch();
        state.jumpTo({}, 1);
        state.stunt(1);
        state.dance();
        state.walk();
        state.enterTeleport({}, {}, 0, nullptr);
        state.gameFinished(true);
        // A second cause of death, which must not add to the count for a creature that is dying or
        // rescued.
        zuplet.OnCrushed(0);
    }

    ZupletPS4& zuplet;
    int deaths = 0;
    int rescues = 0;
};

}  // namespace

TEST(Fate, EachCauseOfDeathIsReportedExactlyOnce)
{
    const std::pair<const char*, std::function<void(ZupletPS4&)>> causes[] = {
        {"crushed", [](ZupletPS4& zuplet) { zuplet.OnCrushed(1); }},
        {"ouch", [](ZupletPS4& zuplet) { zuplet.OnOuchingDead(0); }},
        {"drowned", [](ZupletPS4& zuplet) { zuplet.OnDrawn(1); }},
        {"shot", [](ZupletPS4& zuplet) { zuplet.OnDeathByProjectile(1); }},
        {"eaten", [](ZupletPS4& zuplet) { zuplet.OnEatenByVirus(); }},
        {"exploded", [](ZupletPS4& zuplet) { zuplet.currentState().die({.explode = true}); }},
        {"into the net",
         [](ZupletPS4& zuplet) {
             // This and the next two causes do not kill directly but move the creature to where
             // the level should do it, which is why the wait for Dying allows 5 s.
             zuplet.object().SetPosition({0, 0, 5});
         }},
        {"out of the world",
         [](ZupletPS4& zuplet) {
             zuplet.object().SetPosition({0, -80, 5});
         }},
        {"onto spikes",
         [](ZupletPS4& zuplet) {
             zuplet.currentState().jumpTo({4, 0, -3}, 1);
         }},
    };
    for (const auto& [name, kill] : causes) {
        SCOPED_TRACE(name);
        // A fresh level for each cause, so that the counters start at 0 and the creature is alive.
        Lane lane;
        kill(lane.zuplet);
        ASSERT_TRUE(lane.RunUntil([&] { return lane.zuplet.states->IsInState<Dying>(); }, 5s));
        lane.Pester();
        lane.RunFor(3s);
        EXPECT_EQ(lane.deaths, 1);
        EXPECT_EQ(lane.rescues, 0);
        EXPECT_FALSE(lane.zuplet.object().activeSelf());
    }
}

TEST(Fate, ADeathInMidTeleportIsSeenAndReported)
{
    Lane lane;
    lane.zuplet.currentState().enterTeleport({5, 0, 0}, {}, 1, nullptr);
    lane.RunFor(0.6s);
    lane.zuplet.OnCrushed(1);
    // A creature is hidden during the teleport, so a death at 0.6 s has to switch its renderer
    // back on or the dying would go unseen.
    EXPECT_TRUE(lane.zuplet.object().FindDescendant("body")->GetComponent<Renderer>()->enabled());
    lane.RunFor(4s);
    EXPECT_EQ(lane.deaths, 1);
    EXPECT_FALSE(Scenes::FindObject("TeleportParticles"));
}

TEST(Fate, AZupletThatReachesTheExitIsRescuedOnceAndGoesIntoTheTube)
{
    Lane lane;
    ASSERT_TRUE(lane.RunUntil([&] { return lane.zuplet.states->IsInState<EnteringTube>(); }));
    // The rescue is counted on entering the tube, before the creature is gone. From then on
    // neither the pestering nor its removal may add a rescue or a death.
    EXPECT_EQ(lane.rescues, 1);
    lane.Pester();
    ASSERT_TRUE(lane.RunUntil([&] { return !lane.zuplet.object().activeSelf(); }, 2s));
    lane.RunFor(2s);
    EXPECT_EQ(lane.rescues, 1);
    EXPECT_EQ(lane.deaths, 0);
}

TEST(Fate, GeneratedSkinsSurviveTheSaveAndARestart)
{
    const TempFolder home;
    // Turns DNA back into a skin and lists what it looks like. Equal DNA alone would not show that
    // a restarted game builds the same looks from it. An empty prop slot becomes an empty string.
    const auto describe = [](const ZupletDNA& dna) {
        const auto skin = dna.ToZupletSkin();
        return fmt::format("{} {} {} {}", EnumName(skin->GetShape()), skin->ears->name(), skin->faceTexture->name,
                           skin->propDefs[0] ? skin->propDefs[0]->name : "");
    };

    std::vector<ZupletDNA> saved;
    std::vector<std::string> looks;
    {
        TestParty party(Players{}, {.dataFolder = home.path()});
        for (const auto& skin :
             party.Add("- ZupletsGenerator: {}")->GetComponent<ZupletsGenerator>()->GenerateSkins(9)) {
            // Nothing is saved yet on the first pass, so the first skin wears the hat and the
            // other eight have an empty slot. This covers both cases in the file.
            skin->propDefs[0] = saved.empty() ? Content::Load<PropDef>("props/top_hat") : nullptr;
            saved.push_back(skin->ToZupletDNA());
            looks.push_back(describe(saved.back()));
        }
        SaveHandler::instance->saveData().zuplets = saved;
        PlatformManagerServer::instance->SaveManager()->AutoSave(false);
        party.RunFor(1s);
    }

    // A seed of its own makes sure that matching looks come from the saved DNA and not from
    // repeating the first run's random choices.
    const TestParty party(Players{}, {.seed = 2, .dataFolder = home.path()});
    const auto& loaded = SaveHandler::instance->saveData().zuplets;
    // Fatal on a mismatch, because the loop indexes looks by the size of the loaded list.
    ASSERT_EQ(loaded, saved);
    for (std::size_t i = 0; i < loaded.size(); ++i)
        EXPECT_EQ(describe(loaded[i]), looks[i]);
}
