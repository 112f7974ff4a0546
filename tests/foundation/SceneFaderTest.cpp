/*
 * Runs whole scene changes through the fader and watches the overlay's alpha, the loading screen,
 * input and music on the way. The fixture provides three small scenes and records the name of each
 * scene loaded, so a test can tell which requests were carried out and in what order. A change
 * covers the screen, loads behind the cover and uncovers it again; tests start one and run frames
 * until the fader says it is over.
 */
#include "foundation/effects/SceneFader.h"

#include "controllers/local/InputManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/Registry.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/ServiceWorld.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/time/TimeScaler.h"
#include "support/Screenshot.h"
#include "support/UiChecks.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// Asks for the next scene as soon as its own wakes.
class Forwarder final : public Component {
public:
    // This runs while the change that loads its scene is still in progress, so the request has to
    // be queued rather than started.
    void OnCreate() override { SceneFader::instance->FadeToScene("second"); }
};

class SceneFaderTest : public testing::Test {
protected:
    SceneFaderTest()
    {
        world.WriteContent("first.yaml", "[{name: First}]");
        world.WriteContent("second.yaml", "[{name: Second}]");
        world.WriteContent("forwarding.yaml", "[{Forwarder: {}}]");
        Scenes::onSceneLoaded().Subscribe([this](Scene& scene, LoadMode) { loaded.push_back(scene.name()); });
    }

    bool FinishChange()
    {
        // Gives false if the change is still running after 10 s, so a stuck fader fails a test
        // instead of hanging it.
        return world.RunUntil([this] { return !fader.isChangingScene(); }, 10s);
    }
    // 1 means that the overlay hides the screen completely, 0 that it hides nothing.
    float cover() const { return world.Get<UiImage>("FadeOverlay").color().a; }

    // Declared before the world and so destroyed after it, because the handler subscribed in the
    // constructor writes to it.
    std::vector<std::string> loaded;
    ServiceWorld world{{.registerClasses = [](Registry& registry) { registry.Add<Forwarder>(); }}};
    // Bound after the world is built, since a reference cannot follow a later change of the
    // instance pointer.
    SceneFader& fader = *SceneFader::instance;
};

}  // namespace

TEST_F(SceneFaderTest, ChangesSceneBehindTheFadesAndTheLoadingScreenEvenInAPause)
{
    const auto old = world.Add("[{name: Old}]");
    TimeScaler::instance->Pause();
    // Both handlers check the cover at the very moment of the event, which a look between frames
    // could miss.
    fader.onFadeOutFinishedEvent.Subscribe([&] { EXPECT_EQ(cover(), 1); });
    Scenes::onSceneLoaded().Subscribe([&] { EXPECT_EQ(cover(), 1); });
    fader.FadeToScene("first");
    EXPECT_FALSE(InputManager::instance->isInputEnabled());

    ASSERT_TRUE(world.RunUntil([&] { return fader.isLoading(); }));
    SceneObject& loading = world.Object("Loading");
    EXPECT_TRUE(loading.activeInHierarchy());
    // The loading screen is itself faded in, so the overlay is clear again while loading goes on.
    EXPECT_EQ(cover(), 0);
    EXPECT_THAT(TextProblems(loading), testing::IsEmpty());
    for (const auto& animator : loading.GetComponentsInChildren<Animator>())
        animator->CheckTargets();
    const Screenshot shot;
    shot.Save("loading");
    EXPECT_TRUE(IsNear(shot.At(0.5f, 0.85f), fader.GetDayNightBackgroundColor()));

    ASSERT_TRUE(FinishChange());
    EXPECT_FALSE(old);
    EXPECT_EQ(Scenes::active().name(), "first");
    EXPECT_EQ(cover(), 0);
    EXPECT_FALSE(fader.isFading() || loading.activeSelf());
    EXPECT_TRUE(InputManager::instance->isInputEnabled());
}

TEST_F(SceneFaderTest, ASecondRequestIsIgnoredUntilTheNewSceneWakesAndQueuedAfter)
{
    fader.FadeToScene("forwarding");
    // A request for another scene is made before each frame until the first scene has loaded. None
    // of them may show up in the list, while the one made by the waking Forwarder must. The time
    // limit ends the loop if nothing loads.
    while (loaded.empty() && Time::unscaledNow() < 10) {
        fader.FadeToScene("first");
        world.RunFrame();
    }
    ASSERT_TRUE(FinishChange());
    EXPECT_THAT(loaded, ElementsAre("forwarding", "second"));
}

TEST_F(SceneFaderTest, MusicStartedDuringTheFadeDoesNotHoldItUp)
{
    AudioManager& audio = *MainSystem::audioManager();
    const auto music = Content::Load<AudioClip>("music/menu");
    audio.PlayMusic(music);
    world.RunFor(2s);
    fader.FadeToScene("first", SceneFader::FadeType::Short, false, true);
    world.RunFor(0.6s);
    EXPECT_THAT(loaded, ElementsAre()) << "the music has a second to fade";
    // Starting the music again in the middle of its fade must neither delay the change nor leave
    // it playing afterwards.
    audio.PlayMusic(music);
    ASSERT_TRUE(FinishChange());
    EXPECT_THAT(loaded, ElementsAre("first"));
    EXPECT_FALSE(audio.AnyMusicIsBeingPlayed());
}

TEST_F(SceneFaderTest, NoFlatScreenLastsHalfASecondEvenOnASlowMachine)
{
    AudioManager& audio = *MainSystem::audioManager();
    audio.PlayMusic(Content::Load<AudioClip>("music/menu"));
    world.RunFor(2s);
    // A host that draws ten frames a second, as one without a graphics card does.
    constexpr double kSlowFrame = 0.1;
    double flat = 0, longestFlat = 0;
    fader.FadeToScene("first");
    while (fader.isChangingScene() && Time::unscaledNow() < 60) {
        world.RunFrame(kSlowFrame);
        // Adds up consecutive covered frames and starts again at the first uncovered one. Five in
        // a row make 0.5 s and pass; six do not.
        flat = cover() == 1 ? flat + kSlowFrame : 0;
        longestFlat = std::max(longestFlat, flat);
    }
    EXPECT_EQ(Scenes::active().name(), "first");
    EXPECT_FALSE(audio.AnyMusicIsBeingPlayed());
    EXPECT_LE(longestFlat, 0.5) << "seconds of a plain colour";
}

TEST_F(SceneFaderTest, TheCoverBetweenTwoScenesSaysLoadingWhereTheLoadingScreenDoes)
{
    const UiGroup& words = world.Get<UiGroup>("LoadingWords");
    const UiText& caption = *words.object().GetComponentInChildren<UiText>(Search::All);
    EXPECT_EQ(caption.term(), "IDS_LOADING");
    // Whatever the new scene does in its first frame, the last picture before it is never a plain colour.
    for (const bool withLoadingScreen : {true, false}) {
        SCOPED_TRACE(withLoadingScreen);
        fader.FadeToScene("first", SceneFader::FadeType::Short, withLoadingScreen);
        int coveredFrames = 0;
        while (fader.isChangingScene() && Time::unscaledNow() < 60) {
            world.RunFrame(1.0 / 30);
            // The words must fade exactly with the cover, in both directions, not merely be there
            // at full cover.
            EXPECT_FLOAT_EQ(words.alpha(), cover());
            coveredFrames += cover() == 1;
        }
        // Makes sure that the loop did see a fully covered frame; otherwise the comparison above
        // could hold with both values at 0.
        EXPECT_GT(coveredFrames, 0);
        EXPECT_EQ(words.alpha(), 0);
    }
    // Over the loading screen the overlay's words stand where its own do.
    const SceneObject& own = world.Object("LoadingCaption").GetComponentInChildren<UiText>(Search::All)->object();
    EXPECT_EQ(caption.object().localPosition(), own.localPosition());
    // A fade that changes no scene shows no words.
    fader.FadeOutAndInWithCallback([&] { EXPECT_EQ(words.alpha(), 0); }, true);
    // The callback runs only as time passes, so without this its check would not be reached.
    world.RunFor(1s);
}

TEST_F(SceneFaderTest, AMissingSceneOrColourTableDoesNotLockTheFader)
{
    world.ExpectError("nowhere");
    // Without the colour table the fader must still complete a change, both to a scene that does
    // not exist and to one that does.
    fader.dayNightTranches = nullptr;
    fader.FadeToScene("nowhere");
    ASSERT_TRUE(FinishChange());
    // The fade type is a bare number cast to the enum; the change must still be over within twenty
    // frames.
    fader.FadeToScene("first", SceneFader::FadeType(7));
    world.RunFrames(20);
    EXPECT_FALSE(fader.isChangingScene());
    EXPECT_THAT(loaded, ElementsAre("first"));
}

TEST_F(SceneFaderTest, CallsBackWhileTheScreenIsCovered)
{
    std::vector<float> covers;
    fader.FadeOutAndInWithCallback([&] { covers.push_back(cover()); }, true);
    // The first fade is still running, so this request is dropped and -1 must not appear in the
    // list.
    fader.FadeOutAndInWithCallback([&] { covers.push_back(-1); }, true);
    // Two frames of 5 s would run past the whole fade if counted in full. The cover must still be
    // low after them, so a long frame may advance it only a little.
    world.RunFrame(5);
    world.RunFrame(5);
    EXPECT_LT(cover(), 0.2f) << "long frames must not swallow the fade";
    world.RunFor(1s);
    EXPECT_THAT(covers, ElementsAre(1));
    EXPECT_EQ(cover(), 0);
}

TEST(FirstScene, StartsTheServicesAndFadesToTheMenu)
{
    TestWorld world("boot");
    // Loading has to be seen first: waiting straight away for no change to be running could
    // succeed before the change had begun.
    ASSERT_TRUE(world.RunUntil([] { return SceneFader::instance->isLoading(); }));
    ASSERT_TRUE(world.RunUntil([] { return !SceneFader::instance->isChangingScene(); }));
    EXPECT_EQ(Scenes::active().name(), "ZupletsMenu");
}
