/*
 * Tests how players browse, dress and confirm creatures, and what of this reaches the save, the
 * hub and the level. Phones send direction buttons: left and right change the marked row, up and
 * down move between the creature and its props. Results are read from the seats, from
 * MenuParty::save() and from the session. Damaged creatures and quick presses are tried as well,
 * since neither may alter somebody's saved creature.
 */
#include "MenuParty.h"

#include "creatures/generation/ProceduralBase.h"
#include "creatures/generation/PropDef.h"
#include "engine/animation/Animator.h"
#include "foundation/effects/SceneFader.h"
#include "frontend/hub/HubZupletsMenuServer.h"
#include "frontend/selection/ZupletRenders.h"
#include "progression/GameProgression.h"
#include "progression/GameSession.h"
#include "progression/WorldServer.h"
#include "support/game/TrophyShelf.h"

namespace {

using Props = std::array<std::shared_ptr<PropDef>, kPropTypeCount>;

// Goes through the saved data rather than the model on screen, so it shows what would be there
// after a restart. The props come in slot order, with null for an empty slot.
Props SavedProps(int zuplet)
{
    return MenuParty::save().zuplets.at(zuplet).ToZupletSkin()->propDefs;
}

/// Leaves the players with only these props, and every creature bare.
std::vector<std::shared_ptr<PropDef>> OfferOnly(std::initializer_list<const char*> paths)
{
    // Both the save and the running progression keep a list of props; clearing only one would
    // leave others on offer. The result follows the order of the paths, so props[2] is the third
    // one named.
    MenuParty::save().props.clear();
    GameProgression::instance->unlockedProps.clear();
    std::vector<std::shared_ptr<PropDef>> props;
    for (const char* path : paths)
        GameProgression::instance->UnlockProp(props.emplace_back(Content::Load<PropDef>(path)));
    return props;
}

TEST(CreatureSelection, BrowsingGoesRoundAndPassesWhatOthersHold)
{
    MenuParty party;
    party.OpenSelection();
    EXPECT_EQ(party.Seat(0).selectedZuplet, 0);
    EXPECT_EQ(party.Seat(1).selectedZuplet, 1);
    EXPECT_FALSE(party.Shows("Alone"));
    EXPECT_TRUE(party.Shows("Card3/FreeSeat"));

    // From 0 the next would be 1, but the other player holds it, so the choice lands on 2.
    party.Press(0, msg::kRight);
    EXPECT_EQ(party.Seat(0).selectedZuplet, 2);
    // Backwards from 1 comes 0, free by now, and then round the end to 5, the last of six. The
    // newcomer below gets 0, the first one nobody holds.
    party.Browse(1, false);
    party.Browse(1, false);
    EXPECT_EQ(party.Seat(1).selectedZuplet, 5);
    EXPECT_TRUE(party.Get<ZupletRender>("Studio2").IsShowing(5));

    party.Join("Cat");
    EXPECT_EQ(party.Seat(2).selectedZuplet, 0);
    EXPECT_FALSE(party.Shows("Card3/FreeSeat"));
    EXPECT_TRUE(party.Shows("Card3/Cursor"));
}

TEST(CreatureSelection, AJoinOrAPauseMovesNobodyToAnotherCreature)
{
    MenuParty party;
    party.OpenSelection();
    party.Browse(0);
    party.Join("Cat");
    // Somebody joins while the second player has paused; closing the pause must bring everyone
    // back to the creature they held.
    party.Press(1, msg::kPause);
    party.Join("Dan");
    party.Press(1, msg::kPause);
    ASSERT_EQ(party.phone(0).screen(), msg::kSelector);
    for (const auto& [seat, zuplet] : {std::pair{0, 2}, {1, 1}, {2, 0}, {3, 3}})
        EXPECT_EQ(party.Seat(seat).selectedZuplet, zuplet) << seat;
}

TEST(CreatureSelection, ATeamDressedAlikeFromHeadToToeIsATrophy)
{
    // The same outfit in two rows and then in all three: only the complete one earns the trophy.
    for (const int rows : {2, 3}) {
        MenuParty party;
        OfferOnly({"props/top_hat", "props/goggles", "props/backpack"});
        party.OpenSelection();
        for (int row = 0; row < rows; ++row) {
            for (const int id : {msg::kDown, msg::kRight}) {
                party.Press(0, id);
                party.Press(1, id);
            }
        }
        // Set up after the dressing and before the confirmations, which are what may award the
        // trophy.
        TrophyShelf shelf;
        party.Press(0, msg::kConfirm);
        party.Press(1, msg::kConfirm);
        EXPECT_EQ(shelf.TimesAwarded(Trophies::ZUPLET_BAND), rows == 3 ? 1 : 0);
    }
}

TEST(CreatureSelection, DressesTheHeldCreatureInTheSaveAndInTheHub)
{
    MenuParty party;
    const auto props = OfferOnly({"props/top_hat", "props/backpack", "props/chef_hat"});
    party.OpenSelection();
    party.Browse(0);
    party.Press(0, msg::kDown);
    // Going left from no hat wraps to the last one on offer, the chef hat, and fills the first
    // slot.
    party.Press(0, msg::kLeft);
    EXPECT_EQ(SavedProps(2), (Props{props[2], nullptr, nullptr}));

    // Two steps up from the first prop row pass the creature row and come round to the row of the
    // third slot.
    party.Press(0, msg::kUp);
    party.Press(0, msg::kUp);
    EXPECT_TRUE(party.Shows("Card1/TopRow/Marked"));
    party.Press(0, msg::kRight);
    const Props dressed{props[2], nullptr, props[1]};
    EXPECT_EQ(SavedProps(2), dressed);
    EXPECT_EQ(SavedProps(0), Props{});
    const auto inHub = party.Get<HubZupletsMenuServer>()._generatedZuplets[2]->GetComponentInChildren<ProceduralBase>();
    EXPECT_EQ(inHub->skin()->propDefs, dressed);
    EXPECT_TRUE(inHub->_generatedProps[Slot(PropType::Head)]);

    Animator& turntable = *party.Part("Studio1/SpawnPoint").GetComponent<Animator>();
    EXPECT_FALSE(turntable.GetBool(NameHash("front")));
    // With one backpack on offer, a further step takes it off again, and the turntable turns the
    // creature to the front.
    party.Press(0, msg::kRight);
    EXPECT_TRUE(turntable.GetBool(NameHash("front")));
    EXPECT_EQ(SavedProps(2), (Props{props[2], nullptr, nullptr}));
}

TEST(CreatureSelection, AQuickPropChangeNeverSavesOneCreatureOverAnother)
{
    MenuParty party;
    party.OpenSelection();
    const auto before = party.save().zuplets;
    // The three are sent without a frame run here between them, so the prop change arrives right
    // behind the switch to another creature. It has to be dropped, not written to either one.
    for (const int id : {msg::kRight, msg::kDown, msg::kRight})
        party.phone(0).Send(id);
    party.RunFrames(3);
    EXPECT_EQ(party.save().zuplets, before);
}

TEST(CreatureSelection, DressingAStandInLeavesTheSaveAlone)
{
    MenuParty party;
    // With every creature damaged, the card shows a substitute. The hat appears on that model, but
    // no saved creature may receive it.
    std::ranges::for_each(party.save().zuplets, [](ZupletDNA& damaged) { damaged.bodyMaterial = 0; });
    const auto before = party.save().zuplets;
    party.OpenSelection();
    party.Press(0, msg::kDown);
    party.Press(0, msg::kRight);
    EXPECT_TRUE(party.Get<ZupletRender>("Studio1").model().skin()->propDefs[Slot(PropType::Head)]);
    EXPECT_EQ(party.save().zuplets, before);
}

TEST(CreatureSelection, ASaveOfDamagedCreaturesStillFieldsAFullTeam)
{
    MenuParty party;
    // Only the first creature stays usable, yet four walkers are needed. The gaps must be filled
    // without repairing or replacing anything in the save.
    for (ZupletDNA& damaged : std::span(party.save().zuplets).subspan(1))
        damaged.bodyMaterial = 0;
    const auto before = party.save().zuplets;
    party.PlayLevel();
    EXPECT_TRUE(party.RunUntil([&] { return party.Walkers().size() == 4; }));
    EXPECT_EQ(party.save().zuplets, before);
}

TEST(CreatureSelection, AConfirmedChoiceIsFinalUntilBackOrADeparture)
{
    // Two ways to lift a confirmation; both must leave the first player free to choose again, with
    // the same outcome afterwards.
    const std::function<void(MenuParty&)> interruptions[] = {
        [](MenuParty& party) { party.Leave(2); },
        [](MenuParty& party) {
            party.Press(0, msg::kBack);
            party.OpenSelection();
        },
    };
    for (const auto& interrupt : interruptions) {
        MenuParty party(Players{3});
        party.OpenSelection();
        party.Press(0, msg::kConfirm);
        // None of these may have an effect: the player has confirmed, and the second phone cannot
        // lead the party back.
        party.Browse(0);
        party.Press(0, msg::kRight);
        party.Press(1, msg::kBack);
        EXPECT_EQ(party.Seat(0).selectedZuplet, 0);
        EXPECT_TRUE(party.Shows("Card1/Chosen"));
        EXPECT_FALSE(party.Shows("Card1/Cursor"));

        interrupt(party);
        EXPECT_FALSE(party.Shows("Card1/Chosen"));
        EXPECT_TRUE(party.Shows("Card1/Cursor"));

        // Ben takes the creature that Ann had confirmed, before she confirms another.
        party.Browse(0, false);
        party.Browse(1, false);
        party.Press(1, msg::kConfirm);
        party.PlayLevel();
        EXPECT_EQ(GameSession::instance->zupletsSelected[0], 5);
        EXPECT_EQ(GameSession::instance->zupletsSelected[1], 0);
    }
}

TEST(CreatureSelection, RevealsTheFreeSeatsAndStartsTheLevelThatWasConfirmed)
{
    MenuParty party;
    party.OpenWorlds();
    party.Choose(1, false);
    party.ChooseLevel(2);
    party.OpenSelection();
    party.Leave(0);
    party.Press(1, msg::kAcceptMaster);
    party.Press(1, msg::kConfirm);
    // A single confirmed player starts nothing, even after 4 seconds; the countdown needs a second
    // one.
    party.RunFor(4s);
    EXPECT_TRUE(party.Shows("Alone"));

    party.Rejoin(0);
    party.Press(0, msg::kConfirm);
    // The free cards are revealed one after the other: the third within 0.8 seconds, the fourth by
    // 2.2, and only then does the scene change.
    party.RunFor(0.8s);
    EXPECT_TRUE(party.Shows("Card3/Chosen"));
    EXPECT_FALSE(party.Shows("Card4/Chosen"));
    party.RunFor(1.4s);
    EXPECT_TRUE(party.Shows("Card4/Chosen"));
    EXPECT_FALSE(SceneFader::instance->isChangingScene());

    party.RunThroughSceneChange();
    // World and level were chosen by the first master, and must survive the change of master and
    // the return.
    EXPECT_EQ(GameSession::instance->world, GameProgression::instance->_allWorlds[1]);
    EXPECT_EQ(GameSession::instance->levelIdx, 2);
}

}  // namespace
