/*
 * Walks through the menu and the pause overlay, saves a picture of the screens on the way and
 * checks their texts and animations. Shoot gives a transition time to finish and returns the
 * picture, so a few tests on pixels can be made besides looking at it. CheckContent runs once at
 * the end of each test, on the tree that holds the screens.
 */
#include "MenuParty.h"

#include "engine/animation/Animator.h"
#include "progression/GameProgression.h"
#include "progression/WorldServer.h"
#include "support/Screenshot.h"
#include "support/UiChecks.h"

namespace {

// Reports text problems as a list, so a failure names them all. The animators are asked to check
// their targets, which finds an animation pointing at something that is not there.
void CheckContent(const SceneObject& root)
{
    EXPECT_EQ(TextProblems(root), std::vector<std::string>{});
    for (const auto& animator : root.GetComponentsInChildren<Animator>(Search::All))
        animator->CheckTargets();
}

/// Saves a picture to look at, and gives it.
Screenshot Shoot(MenuParty& party, const std::string& name)
{
    // Without this second a picture could catch a screen halfway through its change.
    party.RunFor(1s);
    Screenshot shot;
    shot.Save(name);
    return shot;
}

TEST(Screens, TheMenuIsDrawnAndFitsEveryLanguage)
{
    MenuParty party(Players{0});
    GameProgression& progression = *GameProgression::instance;
    const World& world = *progression._allWorlds[0]->worldBase;
    // Progress is entered before the menu opens, so that the world screen has a score and stickers
    // to draw.
    progression.UpdateLevelStatus(world, 0, 500, 4, 2);
    progression.UpdateWorldStatus(world, {ZupletShape::Square, ZupletShape::Square, ZupletShape::Sphere});

    party.OpenMenu();
    Shoot(party, "menu-empty");
    party.Join("Ann");
    Shoot(party, "menu-alone");
    party.OpenSelection();
    Shoot(party, "menu-selection-alone");
    // The selection lies two steps deep, behind the worlds, so it takes two presses to get back to
    // the main menu.
    party.Press(0, msg::kBack);
    party.Press(0, msg::kBack);
    party.Join("Ben");
    party.Press(0, msg::kPause);
    Shoot(party, "menu-settings");
    party.Press(0, msg::kPause);

    party.OpenWorlds();
    party.ChooseLevel(1);
    const Screenshot worlds = Shoot(party, "menu-worlds");
    party.Choose(1, false);
    // The same point in both pictures must differ in colour, which shows that choosing another
    // world really changes what is drawn.
    EXPECT_FALSE(IsNear(Shoot(party, "menu-worlds-heat").At(0.5f, 0.7f), worlds.At(0.5f, 0.7f)));

    party.OpenSelection();
    party.Join("Cat");
    for (const int id : {msg::kDown, msg::kRight})
        party.Press(0, id);
    for (const int id : {msg::kUp, msg::kRight, msg::kUp, msg::kRight, msg::kConfirm})
        party.Press(1, id);
    Shoot(party, "menu-selection");
    CheckContent(Scenes::active().holder());
}

TEST(Screens, ThePauseOverlayIsDrawnAndFitsEveryLanguage)
{
    MenuParty party(Players{3});
    party.PlayLevel();
    party.Press(0, msg::kPause);
    // Counting pixels of one colour proves that the overlay reached the picture; an object that is
    // merely active could still be invisible.
    EXPECT_GT(Shoot(party, "pause").Count(Color::Hex(0xFFF8EC)), 20000);
    party.Press(0, msg::kSoundScreen);
    party.Press(0, msg::kVolume, {{"type", 0}, {"value", -4}});
    Shoot(party, "pause-sound");
    party.Leave(2);
    party.Press(0, msg::kPause);
    party.Press(1, msg::kVote);
    Shoot(party, "pause-disconnection");
    CheckContent(party.Object("Pause"));
}

}  // namespace
