/*
 * Plays a video out of the menu's help pages and checks its picture, sound, pause, skip and flash,
 * and that the menu takes input again afterwards, even when the file is missing or broken. In the
 * fixture, Start has to come before RunTo and ExpectTheMenuBack, because it sets the references
 * they use and subscribes to the events they count. The two tests at the end do without the
 * fixture and write the video into the menu's scene before opening it.
 */
#include "HostInput.h"
#include "MenuParty.h"

#include "engine/audio/SoundSource.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/effects/SceneFader.h"
#include "frontend/menu/ZupletsMenu.h"
#include "frontend/overlays/ZupletsSettings.h"
#include "platform/video/ZupletsVideo.h"
#include "support/Screenshot.h"

namespace {

class Video : public testing::Test {
protected:
    /// Goes through the first help pages of a menu that has the video, up to its first frames.
    void Start(const std::string& clip = "fixtures/clip.webm")
    {
        party.OpenMenu();
        const Ref<SceneObject> object = Instantiate(Content::Template("fixtures/video"));
        video = object->GetComponent<ZupletsVideo>();
        player = object->GetComponentInChildren<VideoPlayer>();
        player->clip = clip;
        // Notes the playing time at the moment of the event, as the player may be gone by the time
        // a test looks.
        video->onVideoStartedFadeOutEvent.Subscribe([this] { flashTimes.push_back(player->time()); });
        video->onVideoFinishedEvent.Subscribe([this] { ++numFinishes; });

        ZupletsSettings& settings = party.Get<ZupletsSettings>();
        settings.zupletsVideoInstance = video;
        settings.ShowFirstHelp();
        party.RunFrames(2);
        // Stops at the page that lights the fourth dot, so that the click after the loop is the
        // one that closes the help.
        while (party.Shows("PhoneHelp") && !party.Shows("PhoneHelp/Dot4/Lit"))
            Click(party, kAccept);
        Click(party, kAccept);
        ASSERT_TRUE(party.RunUntil([&] { return !party.Shows("PhoneHelp"); }, 3s));
    }

    void RunTo(float seconds)
    {
        ASSERT_TRUE(party.RunUntil([&] { return player->time() >= seconds; }, 11s));
    }

    void ExpectTheMenuBack()
    {
        // The reference turns false once the video is gone, so from here on only the values kept
        // by the fixture may be read, not video or player.
        ASSERT_TRUE(party.RunUntil([&] { return !video; }, 11s));
        party.RunFrames(2);
        EXPECT_EQ(flashTimes.size(), 1);
        EXPECT_EQ(numFinishes, 1);
        EXPECT_EQ(Time::scale(), 1);
        EXPECT_FALSE(SceneFader::instance->isFading());
        party.Press(0, msg::kPause);
        EXPECT_TRUE(party.Shows("SettingsMenu"));
    }

    MenuParty party;
    Ref<ZupletsVideo> video;
    Ref<VideoPlayer> player;
    std::vector<float> flashTimes;
    int numFinishes = 0;
};

TEST_F(Video, PlaysPictureAndSoundWhileTimeStandsStillAndFlashesOnceBeforeItsEnd)
{
    Start();
    RunTo(1);
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_NEAR(player->length(), 10, 0.1f);
    EXPECT_TRUE(IsNear(Screenshot().At(0.5f, 0.5f), Color::Hex(0xFF0000)));
    const SoundSource& sound = *player->audioSource;
    EXPECT_NEAR(sound.time(), player->time(), 0.05f);
    EXPECT_NEAR(sound.clip()->length(), 10, 0.1f);
    // A sample above 1000 shows that the track decodes to something other than silence.
    EXPECT_GT(std::ranges::max(sound.clip()->Decode().values), 1000);

    video->PauseVideo();
    party.RunFor(2s);
    EXPECT_LT(player->time(), 1.1f);
    video->PlayVideo();
    // About one second in, neither of these interrupts the video.
    Click(party, kAccept);
    Type(party, KeyCode::P);
    RunTo(2.5f);
    EXPECT_FALSE(video->wasInterrupted());
    // The centre was red at one second, so blue shows that the picture moves on after the pause.
    EXPECT_TRUE(IsNear(Screenshot().At(0.5f, 0.5f), Color::Hex(0x0000FF)));

    RunTo(9.9f);
    ExpectTheMenuBack();
    EXPECT_NEAR(flashTimes.at(0), 4, 0.1f);
}

TEST_F(Video, CanBeSkippedButNotOnTheFirstRun)
{
    Start();
    RunTo(3);
    // The flag changes while the video plays, which shows that the click looks it up rather than
    // the start: the same click is ignored while it is true and skips once it is false.
    party.save().userStats.firstTimePlaying = true;
    Click(party, kAccept);
    EXPECT_FALSE(video->wasInterrupted());
    party.save().userStats.firstTimePlaying = false;
    Click(party, kAccept);
    party.RunFor(0.45s);
    // Half the volume is left after 0.45 s, so a skip fades the sound instead of cutting it.
    EXPECT_NEAR(player->audioSource->volume(), 0.5f, 0.1f);
    ExpectTheMenuBack();
    // Left alone, this clip flashes at about 4 s; the skip at 3 s brings the flash forward.
    EXPECT_LT(flashTimes.at(0), 3.2f);
}

TEST_F(Video, ALateSkipDoesNotFlashAgain)
{
    Start();
    // Five seconds is past the flash at four, so the single flash demanded at the end is the one
    // already counted.
    RunTo(5);
    Click(party, kAccept);
    EXPECT_TRUE(video->wasInterrupted());
    ExpectTheMenuBack();
}

TEST_F(Video, AMissingFileIsLoggedAndSkipped)
{
    party.ExpectError("there is no file");
    Start("fixtures/nothing.webm");
    ExpectTheMenuBack();
}

TEST_F(Video, ABrokenFileIsLoggedAndSkipped)
{
    // The first 200 bytes make a file that is found but cannot be played, unlike the missing one
    // above.
    party.WriteContent("broken.webm", Content::ReadFile("fixtures/clip.webm").substr(0, 200));
    party.ExpectError("cannot be played");
    Start("broken.webm");
    ExpectTheMenuBack();
}

TEST_F(Video, OneOfUnknownLengthFlashesOnlyAtItsEnd)
{
    std::string twoSecondsOfPictures;
    // Fifty pictures of 16 by 16 pixels, three bytes each, last two seconds at 25 a second.
    for (int i = 0; i < 50; ++i)
        twoSecondsOfPictures += "P6\n16 16\n255\n" + std::string(16 * 16 * 3, 'x');
    party.WriteContent("pictures.stream", twoSecondsOfPictures);
    Start("pictures.stream");
    EXPECT_EQ(player->length(), 0);
    ExpectTheMenuBack();
    EXPECT_NEAR(flashTimes.at(0), 2, 0.1f);
}

// The indented line continues the last entry of the scene's text, and the second line adds the
// video as an entry of its own.
void AddTheVideoToTheMenu(MenuParty& party)
{
    const std::string menu = Content::ReadFile("scenes/ZupletsMenu.yaml");
    party.WriteContent("scenes/ZupletsMenu.yaml",
                       menu + "  ZupletsSettings: {zupletsVideoInstance: Video}\n- use: fixtures/video\n");
}

TEST(MenuWithAVideo, HoldsTheFirstRunBackAndFadesInAfterIt)
{
    MenuParty party;
    party.save().userStats.firstTimePlaying = true;
    AddTheVideoToTheMenu(party);
    party.OpenMenu();
    party.Get<ZupletsSettings>().ShowFirstHelp();
    party.RunFrames(2);
    for (int page = 0; page < 4; ++page)
        Type(party, KeyCode::Return);
    ASSERT_TRUE(party.RunUntil([] { return !ZupletsSettings::IsVideoOnScreen(); }, 10s));
    const ZupletsMenu& root = party.Get<ZupletsMenu>();
    // The video has just gone, yet the settings and the slide are still held back; both are there
    // four seconds later.
    EXPECT_FALSE(root.CanShowSettings());
    EXPECT_FALSE(party.Shows("HiSlide"));

    party.RunFor(4s);
    EXPECT_TRUE(root.CanShowSettings());
    EXPECT_TRUE(party.Shows("HiSlide"));
    EXPECT_TRUE(MainSystem::audioManager()->IsPlayingMusicClip(Content::Load<AudioClip>("music/menu")));
}

TEST(MenuWithAVideo, LetsTheVideoGoBeforeTheWorldsOpen)
{
    MenuParty party;
    AddTheVideoToTheMenu(party);
    party.OpenMenu();
    party.RunFor(1s);
    // Without this check, the one after the choice would also pass if the video had never started.
    ASSERT_TRUE(party.Get<ZupletsSettings>().isPlayingVideo());
    party.Choose(0, true);
    EXPECT_FALSE(party.Get<ZupletsSettings>().isPlayingVideo());
    EXPECT_TRUE(party.Shows("WorldSelection"));
}

}  // namespace
