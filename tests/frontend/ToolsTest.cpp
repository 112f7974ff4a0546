/*
 * Exercises the helper components used for tuning, showcases and rehearsals, each in a small world
 * described by inline YAML. Most tests add or write that YAML, run frames until the components
 * have acted, and then look at the save, the session or the scene. The bundle test also serves a
 * file over a local HTTP server.
 */
#include "HostInput.h"
#include "MenuParty.h"

#include "creatures/CharacterState.h"
#include "creatures/states/Stunned.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "frontend/tools/AnimatorLaunchTest.h"
#include "frontend/tools/CustomZupletSkins.h"
#include "frontend/tools/FollowingCamera.h"
#include "level/results/ScoreScene.h"
#include "progression/GameSession.h"
#include "support/TestHttpServer.h"

namespace {

TEST(Tools, ACustomCastIsPlayedButNeverStored)
{
    MenuParty party;
    // A copy, not a reference, because the custom cast replaces the creatures in the save.
    const std::vector<ZupletDNA> real = party.save().zuplets;
    // B and C merge the skin anchored at A and change one entry each, so the three looks differ by
    // a prop or a body material and can be told apart as DNA.
    const Ref<SceneObject> cast = party.Add(R"(
- CustomZupletSkins:
    useLastAsReward: true
    elements: [{customZupletSkin: A}, {customZupletSkin: B}, {customZupletSkin: C}]
  children:
    - name: A
      CustomZupletSkin:
        skin: &look
          zupletTemplates:
            - !template creatures/zuplets/Sphere_InGame
            - !template creatures/zuplets/Sphere_Hub
            - !template creatures/zuplets/Sphere_ClientSelection
            - !template creatures/zuplets/Sphere_HandledDancing
          animatorControllers:
            - creatures/animators/level_Sphere
            - creatures/animators/menu_Sphere
            - creatures/animators/menu_Sphere
            - creatures/animators/level_Sphere
          bodyMaterial: creatures/materials/bodies/teal
          arms: creatures/meshes/limbs/paw
          faceMesh: creatures/meshes/faces/Sphere_oval
          facePalette: creatures/palettes/zest
          faceTexture: creatures/faces/move_a
          ears: !template creatures/ears/wings
          sfxPack: creatures/voices/Sphere
    - {name: B, CustomZupletSkin: {skin: {<<: *look, propDefs: [props/ice_crown, ~, ~]}}}
    - {name: C, CustomZupletSkin: {skin: {<<: *look, bodyMaterial: creatures/materials/bodies/plum}}})");
    const auto looks = cast->GetComponentsInChildren<CustomZupletSkin>();

    EXPECT_EQ(party.save().zuplets, (std::vector{looks[0]->skin.ToZupletDNA(), looks[1]->skin.ToZupletDNA()}));
    // With useLastAsReward the last element becomes the session's generated creature, which is why
    // only the first two are in the save.
    EXPECT_EQ(GameSession::instance->generatedZuplet()->ToZupletDNA(), looks[2]->skin.ToZupletDNA());
    party.OpenSelection();
    EXPECT_EQ(party.Seat(1).selectedZuplet, 1);
    // Loading back what would be written shows that the saved data still holds the real creatures,
    // although the live save shows the custom ones.
    SaveHandler::instance->LoadRetrievedData(SaveHandler::instance->GetDataToSave());
    EXPECT_EQ(party.save().zuplets, real);
}

TEST(Tools, ABundleIsLoadedFromItsFolderOrDownloadedButFromNowhereElse)
{
    constexpr std::string_view kBundle = "crate: {box: 2}";
    TestWorld world;
    world.WriteContent("bundles/props.yaml", kBundle);
    world.WriteContent("secret.yaml", kBundle);
    TestHttpServer& server = Engine::Get<TestHttpServer>();
    server.answers["/props.yaml"].body = kBundle;
    // Runs a single frame after adding the loader, which is enough for a packaged bundle; a
    // download has to be waited for.
    const auto load = [&](const std::string& folder, const char* bundle, const char* asset = "crate") {
        const auto shown = world.Add(fmt::format(
            R"([{{MeshRenderer: {{}}, MeshBundleLoader: {{meshFilter: ., packagedFolder: "{}", bundleURL: {}, assetName: {}}}}}])",
            folder, bundle, asset));
        world.RunFrame();
        return shown->GetComponent<MeshRenderer>();
    };

    EXPECT_TRUE(load("bundles", "props.yaml")->mesh());
    // One error for each load below, in the same order. The file secret.yaml exists and holds a
    // valid crate, so only its place outside the folder can keep it from loading.
    for (const char* error : {"outside the packaged folder", "no such file", "barrel"})
        world.ExpectError(error);
    EXPECT_FALSE(load("bundles", "../secret.yaml")->mesh());
    EXPECT_FALSE(load("bundles", "missing.yaml")->mesh());
    EXPECT_FALSE(load("bundles", "props.yaml", "barrel")->mesh());

    // The same field takes a server's address in place of a folder, and the bundle is then fetched
    // from there.
    const auto downloaded = load(server.address(), "props.yaml");
    EXPECT_TRUE(TestHttpServer::ServeUntil(world, [&] { return downloaded->mesh() != nullptr; }));
}

TEST(Tools, TheFollowingCameraWatchesOnlyTheChosenZuplet)
{
    TestParty party(Players{2});
    party.WriteContent("watched.yaml", R"(
use: fixtures/shut_door
children:
  - name: Watcher
    at: [0, 5, -8]
    FollowingCamera: {foolowZupletIndex: 2, lookTarget: true, springJoint: Dragged, springTarget: Anchor}
    children: [{name: Dragged}, {name: Anchor}])");
    party.StartLevel("watched");
    ASSERT_TRUE(party.RunUntil([&] { return party.Walkers().size() == 4; }));
    party.RunFrame();
    const SceneObject& watcher = party.Object("Watcher");
    // The index counts from zero, so 2 is the third of the four walkers. The tolerance leaves room
    // for the walker moving.
    EXPECT_TRUE(IsNear(watcher.forward(), (party.Walkers()[2]->position() - watcher.position()).normalized(), 0.02f));
    // The spring's two objects started as children of the camera and must have been detached, or
    // they would move along with it.
    EXPECT_EQ(watcher.childCount(), 0);
}

TEST(Tools, TheKeypadRunsTheListedEventsOnAVirus)
{
    TestParty party(Players{2});
    party.WriteContent("rehearsal.yaml", R"(
use: fixtures/level
set:
  World:
    children:
      - {use: traps/tube_start, name: Start}
      - {use: traps/tube_exit, name: Exit, at: [30, 0, 0]}
      - Walkway: {points: [Start, Exit]}
      - {use: viruses/licker, at: [20, 0, 0], AnimatorLaunchTest: {testsInputs: [Idle, Stunned]}})");
    party.StartLevel("rehearsal");
    party.RunFor(2s);
    // Keys count from one: Keypad2 runs the second entry, Stunned, so Keypad3 lies past the end of
    // this list of two and must do nothing.
    Type(party, KeyCode::Keypad3);
    EXPECT_FALSE(party.Get<Stunned>("Licker").object().activeSelf());
    Type(party, KeyCode::Keypad2);
    EXPECT_TRUE(party.Get<Stunned>("Licker").object().activeSelf());
}

TEST(Tools, TheScoreTesterShowsAMadeUpResult)
{
    TestParty party("fixtures/shut_door");
    party.Add(R"(
- {use: level/results/win_stage, name: Showcase, active: true}
- ScoreSceneTester: {scoreScene: Showcase, numSquaresRescued: 2, numTrianglesRescued: 1})");
    party.RunFor(1s);
    // No level is played, so the total of 1280 comes from the tester's own fields.
    EXPECT_EQ(GameSession::instance->score.GetTotal(), 150 + 30 + 1000 + 100);
}

TEST(Tools, AShowcaseFillsAnAlbumAndHoldsTheFog)
{
    TestParty party(Players{0});
    // Only the album and the fog are checked by value; the other components just have to start and
    // run for two frames together.
    party.Add(R"(
- {use: menu/album, AlbumTester: {albumes: [Stickers]}}
- ScreenshotCamera: {useCustomFogDistance: true, distanceFogEnd: 77}
  CustomWorld: {showGUI: false}
  NetworkDebugWindow: {}
  KeepChildrenPositions: {}
  ArrowsFade: {extraAlpha: 1}
  CreditsTextList: {displayOrder: Vertical, namesArray: [Art, Sound]})");
    party.RunFrames(2);
    EXPECT_EQ(party.Object("Grid").childCount(), 12);
    EXPECT_EQ(Atmosphere::current().fog.end, 77);
}

}  // namespace
