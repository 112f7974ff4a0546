/*
 * Checks the audio manager through what its channels do: which ones play, at what level and pitch,
 * and how far into the clip they are. The fixture builds a main system with the audio service as
 * its child, and each test then drives that service directly. Sound effects are tested for sharing
 * a fixed set of channels, music for fading between songs while stops, pauses and new songs
 * interrupt each other.
 */
#include "foundation/audio/AudioManager.h"

#include "foundation/audio/EffectAmplitude.h"
#include "support/TestWorld.h"

namespace {

struct AudioManagerTest : testing::Test {
    static std::shared_ptr<AudioClip> Clip(const char* path) { return Content::Load<AudioClip>(path); }
    // Reads the gain that comes out of the channel, so fades and global levels show up here while
    // volume() stays as set.
    static float Level(const Ref<SoundSource>& channel) { return channel->output().gain(); }

    // Goes by what is sounding now: paused, stopped and finished channels drop out. Music channels
    // under the manager would count as well, so the tests that use it play effects only.
    std::vector<Ref<SoundSource>> Playing() const
    {
        auto channels = audio.GetComponentsInChildren<SoundSource>();
        std::erase_if(channels, [](const auto& channel) { return !channel->isPlaying(); });
        return channels;
    }

    TestWorld world;
    Ref<SceneObject> root =
        world.Add("- {MainSystem: {_audioManager: AudioManager}, children: [{use: services/audio, active: false}]}");
    // Must stay below root: members are initialised in the order they are declared, and the
    // manager exists only once root has been added.
    AudioManager& audio = world.Get<AudioManager>();
    std::shared_ptr<AudioClip> hum = Clip("sounds/fx/fan_loop");  // 2 s
    std::shared_ptr<AudioClip> pop = Clip("sounds/fx/pop");
    std::shared_ptr<AudioClip> menuSong = Clip("music/menu");
    std::shared_ptr<AudioClip> levelSong = Clip("music/move_1");
};

TEST_F(AudioManagerTest, ChannelsRunOutAndComeBackReset)
{
    const auto first = audio.PlaySfx(pop);
    audio.ModifyPitchSfx(pop, 2, first);
    // The channel plays pop, not hum, so this call must leave it alone, and the volume remains 1.
    audio.ModifyVolumeSfx(hum, 0, first);
    EXPECT_EQ(first->pitch(), 2);
    EXPECT_EQ(first->volume(), 1);
    // With the first pop this makes 50, which is all the channels there are. These 49 loop and
    // hold theirs, so only the pop can free one.
    for (int i = 1; i < 50; ++i)
        ASSERT_TRUE(audio.PlaySfx(hum, true));
    world.ExpectError("PlaySfx: not enough sfx channels");
    EXPECT_FALSE(audio.PlaySfx(hum));

    world.RunFor(3s);
    EXPECT_FALSE(audio.IsPlayingSfx(pop, true));
    // With false, the clip still counts after it has ended, as it is the last one its channel
    // held; with true it must be sounding.
    EXPECT_TRUE(audio.IsPlayingSfx(pop, false));
    EXPECT_EQ(audio.PlaySfx(hum), first);
    // The reused channel had pitch 2, which must not carry over to the next sound.
    EXPECT_EQ(first->pitch(), 1);

    audio.PauseAllSfx();
    EXPECT_EQ(Playing().size(), 0u);
    audio.UnpauseAllSfx();
    EXPECT_EQ(Playing().size(), 50u);
    audio.StopAllSfx();
    EXPECT_EQ(Playing().size(), 0u);
}

TEST_F(AudioManagerTest, StoppingAClipReachesTheChannelThatStillLoopsIt)
{
    const auto once = audio.PlaySfx(hum);
    const auto looping = audio.PlaySfx(hum, true);
    const auto other = audio.PlaySfx(pop, true);
    // Names a channel that plays another clip, so nothing may stop.
    audio.StopSfx(hum, other);
    EXPECT_EQ(Playing().size(), 3u);

    // Lets the unlooped hum of 2 s run out. Its channel still holds the clip, and the stop below
    // must not settle for it but go on to the looping one.
    world.RunFor(3s);
    ASSERT_FALSE(once->isPlaying());
    audio.StopSfx(hum);
    EXPECT_FALSE(looping->isPlaying());
    EXPECT_TRUE(other->isPlaying());
}

TEST_F(AudioManagerTest, ACustomSoundKeepsToItsLimitPitchAndVolume)
{
    const auto sfx = std::make_shared<Sfx>();
    sfx->_audioClip = hum;
    sfx->_props = {._randomPitched = true,
                   ._checkConsecutiveSfx = true,
                   ._maxVolume = 0.4f,
                   ._minPitch = 1.1f,
                   ._maxPitch = 1.2f,
                   ._maxSameSfx = 1,
                   ._sameSfxTimeThrehold = 1};
    audio.PlayCustomSfx(sfx);
    world.RunFor(0.5s);
    // Half a second after the first, inside the 1 s in which only one such sound is allowed, so it
    // is refused.
    audio.PlayCustomSfx(sfx);
    const Sfx::SfxProps mute{._maxVolume = 0};
    // The props passed here replace the clip's own; with a maximum volume of 0 no channel starts.
    audio.PlayCustomSfx(sfx, &mute);
    ASSERT_EQ(Playing().size(), 1u);
    EXPECT_EQ(Playing()[0]->volume(), 0.4f);
    // Any pitch from 1.1 to 1.2 will do; the last digit of the margin allows for rounding.
    EXPECT_NEAR(Playing()[0]->pitch(), 1.15f, 0.0501f);

    // Completes the 1 s, so the sound may start again. The first still plays, as 2 s of sound at
    // pitch 1.2 or less last at least 1.6 s.
    world.RunFor(0.5s);
    audio.PlayCustomSfx(sfx);
    EXPECT_EQ(Playing().size(), 2u);
}

TEST_F(AudioManagerTest, MusicCrossFadesOnUnscaledTimeWithLongFramesCapped)
{
    // Stopped game time must not hold up the fades below.
    Time::SetScale(0);
    const auto first = audio.PlayMusic(menuSong, 0, true, 14);
    EXPECT_EQ(Level(first), 1);
    EXPECT_EQ(audio.GetMusicCurrentTime(), 14);
    EXPECT_TRUE(audio.IsPlayingMusicClip(menuSong));

    const auto second = audio.PlayMusic(levelSong, 1);
    // Taken in full, a 5 s frame would finish the 1 s fade at once. Both songs are near half after
    // another 0.45 s, so it counted for only about 0.05 s.
    world.RunFrame(5);
    world.RunFor(0.45s);
    EXPECT_NEAR(Level(first), 0.5f, 0.04f);
    EXPECT_NEAR(Level(second), 0.5f, 0.04f);
    world.RunFor(0.6s);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_EQ(Level(second), 1);
    EXPECT_TRUE(audio.IsPlayingMusicClip(levelSong));

    // A negative duration stands for a default fade, which the checks place between 0.9 and 1.1 s.
    audio.StopMusic(-1);
    world.RunFor(0.9s);
    EXPECT_TRUE(audio.AnyMusicIsBeingPlayed());
    world.RunFor(0.2s);
    EXPECT_FALSE(audio.AnyMusicIsBeingPlayed());
}

TEST_F(AudioManagerTest, APauseDuringACrossFadeResumesTheNewSongWhereItGotTo)
{
    audio.PlayMusic(menuSong, 0);
    const auto song = audio.PlayMusic(levelSong, 1);
    world.RunFor(0.5s);
    audio.PauseMusic();
    world.RunFor(2s);
    EXPECT_EQ(Level(song), 0);
    audio.ResumeMusic();
    world.RunFor(1.5s);
    EXPECT_EQ(Level(song), 1);
    // 0.5 + 2 + 1.5 = 4 s: the song's position moved on during the pause, although its level was
    // 0.
    EXPECT_NEAR(audio.GetMusicCurrentTime(), 4, 0.05f);
}

TEST_F(AudioManagerTest, MusicStartedDuringAStopIsNotStoppedByIt)
{
    audio.PlayMusic(menuSong, 0);
    audio.StopMusic(1);
    // Starts while the stop is still fading. The 2 s that follow outlast that fade, so a stop that
    // caught all music would have silenced this song too.
    const auto song = audio.PlayMusic(levelSong, 0.2f);
    world.RunFor(2s);
    EXPECT_TRUE(song->isPlaying());
    audio.StopMusic(0);
    EXPECT_FALSE(audio.AnyMusicIsBeingPlayed());
}

TEST_F(AudioManagerTest, GlobalLevelsReachTheirOwnChannelsAndReadBack)
{
    const auto song = audio.PlayMusic(menuSong, 0);
    const auto effect = audio.PlaySfx(hum);
    // Pairs of the level set and the level heard: 0.001 counts as silence and 3 is limited to 1.
    // Effects get the opposite level, so in the last two rows a mix-up of the two groups would
    // show.
    for (const auto& [set, heard] : {std::pair{0.5f, 0.5f}, {0.001f, 0.0f}, {3.0f, 1.0f}}) {
        audio.SetGlobalMusicVolume(set);
        audio.SetGlobalFXVolume(1 - heard);
        EXPECT_NEAR(audio.GetGlobalMusicVolume(), heard, 2e-4f);
        EXPECT_NEAR(audio.GetGlobalFXVolume(), 1 - heard, 2e-4f);
        EXPECT_NEAR(Level(song), heard, 1e-5f);
        EXPECT_NEAR(Level(effect), 1 - heard, 1e-5f);
    }
    audio.SetGeneralPitch(2);
    world.RunFor(0.5s);
    // Half a second at pitch 2 plays a whole second of the clip.
    EXPECT_NEAR(song->time(), 1, 0.04f);
    EXPECT_NEAR(effect->time(), 1, 0.04f);
}

TEST_F(AudioManagerTest, AnAudioPlayerSoundsOnActivationAndByName)
{
    const auto player = world.Add("- AudioPlayer: {autoPlayedSfx: {_audioClip: sounds/fx/fan_loop}}");
    EXPECT_TRUE(audio.IsPlayingSfx(hum));
    player->CallOperation("PlayAudioClip");
    // An empty list must pass without a sound, and a list of one makes the random choice certain.
    // The total of 2 is the hum from activation and this pop.
    player->CallOperation("PlayRandomSfx", DataNode::Parse("{_audioClips: []}"));
    player->CallOperation("PlayRandomSfx", DataNode::Parse("{_audioClips: [sounds/fx/pop]}"));
    EXPECT_TRUE(audio.IsPlayingSfx(pop));
    EXPECT_EQ(Playing().size(), 2u);

    audio.StopAllSfx();
    for (int i = 0; i < 3; ++i)
        player->CallOperation("PlayAudioClipOneShotAnimationEvent",
                              DataNode::Parse("{clip: sounds/fx/pop, volume: 0.5}"));
    EXPECT_EQ(Playing().size(), 1u) << "one-shots share the first channel";
}

TEST_F(AudioManagerTest, EffectAmplitudeNotesItsPoseOrRemovesItself)
{
    const auto kept =
        world.Add("- {scale: [2, 3, 4], EffectAmplitude: {effect: scaleY}}")->GetComponent<EffectAmplitude>();
    world.RunFrame();
    // The middle value of the scale, chosen by scaleY.
    EXPECT_EQ(kept->startScaleF, 3);
    // With the amplitude not being calculated, the component has nothing to follow and is gone
    // after a frame.
    audio.calculateAmplitude = false;
    const auto dropped = world.Add("- EffectAmplitude: {}")->GetComponent<EffectAmplitude>();
    world.RunFrame();
    EXPECT_FALSE(dropped);
}

}  // namespace
