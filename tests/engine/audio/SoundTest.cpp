/*
 * Plays generated WAV files through sound sources and a mixer, and judges the result by clock or
 * by ear. SoundTest works without a device, so its tests ask the source for its time and state.
 * LoopbackTest opens a loopback and reads back what would be heard, reduced to a peak for each
 * side and a pitch. The recordings change pitch from second to second, so the pitch also tells the
 * position in the clip. Frames pass on what the game has set, and reading the loopback moves the
 * device on; most tests need both in step.
 */
#include "engine/audio/SoundSource.h"
#include "engine/audio/SoundSystem.h"
#include "support/TestWorld.h"

namespace {

constexpr int kRate = 8000;

/// In one channel, with a chunk of odd length before the samples, as a recording might have.
std::string Wav(const std::string& samples, std::uint32_t sampleSize)
{
    // Copies the number's bytes as they lie in memory, which suits WAV on a little-endian machine.
    // Two fields of 16 bits fit into one word: 0x10001 is plain PCM in one channel, and 0x80001 *
    // sampleSize gives the bytes per frame and the bits per sample, 2 and 16 for a size of 2.
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    const std::string chunks = "WAVEfmt " + word(16) + word(0x10001) + word(kRate) + word(kRate * sampleSize) +
                               word(0x80001 * sampleSize) + "note" + word(3) + "odd " + "data" + word(samples.size()) +
                               samples;
    return "RIFF" + word(chunks.size()) + chunks;
}

/// Long enough to be streamed, in 16 bits. It sounds at 100 Hz in the first second, 200 in the next, and so on.
std::string SongWav()
{
    std::string samples;
    // The zero is the low byte and the sine the high one. The second counts from 0, so second 6
    // sounds at 700 Hz. A whole number of cycles fits into each second, so the pitch changes
    // without a click.
    for (int i = 0; i < 12 * kRate; ++i)
        samples +=
            {'\0', static_cast<char>(RoundToInt(60 * std::sin(2 * kPi * 100 * (1 + i / kRate) * (i % kRate) / kRate)))};
    return Wav(samples, 2);
}

/// In 8 bits. Each second is an octave higher than the one before, from 200 Hz, so that what is heard tells the
/// position.
std::string OctavesWav(int seconds)
{
    std::string samples;
    // Samples of 8 bits are unsigned, with silence at 128. The shift doubles the pitch each
    // second: 200, 400, 800.
    for (int i = 0; i < seconds * kRate; ++i)
        samples +=
            static_cast<char>(128 + RoundToInt(60 * std::sin(2 * kPi * (200 << (i / kRate)) * (i % kRate) / kRate)));
    return Wav(samples, 1);
}

/// In 8 bits, at one pitch throughout.
std::string ToneWav(int hertz, int seconds)
{
    std::string samples;
    for (int i = 0; i < seconds * kRate; ++i)
        samples += static_cast<char>(128 + RoundToInt(60 * std::sin(2 * kPi * hertz * i / kRate)));
    return Wav(samples, 1);
}

struct Heard {
    float left = 0, right = 0;  // peaks
    float hertz = 0;
};

struct SoundTest : testing::Test {
    SoundTest()
    {
        world.WriteContent("octaves.wav", OctavesWav(2));
        source = world.Add("- SoundSource: {clip: octaves, output: 'audio/mixer:MusicA'}")->GetComponent<SoundSource>();
    }

    Mixer& mixer() const { return source->output().mixer(); }

    TestWorld world;
    Ref<SoundSource> source;
};

TEST_F(SoundTest, WithNoDeviceASoundEndsOnTimeEvenWhileTheGameIsStopped)
{
    Time::SetScale(0);
    source->SetPitch(2);
    mixer().SetParameter("MasterPitch", 2);
    source->Play();
    world.RunFor(0.45s);
    // Both pitches multiply to 4, so 0.45 s of clock are 1.8 s of the clip; another tenth takes it
    // past its end at 2 s.
    EXPECT_NEAR(source->time(), 1.8f, 0.07f);
    world.RunFor(0.1s);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundTest, ALoopWrapsAndDeactivationStopsEverything)
{
    source->SetLoop(true);
    source->SetTime(1.5f);
    source->Play();
    world.RunFor(1s);
    // 1.5 s and one more make 2.5, which wraps to 0.5 in a clip of two seconds. Play kept the time
    // set beforehand, but called again on a playing source it starts over.
    EXPECT_NEAR(source->time(), 0.5f, 0.02f);
    source->Play();
    EXPECT_EQ(source->time(), 0);

    source->PlayOneShot(source->clip());
    source->object().SetActive(false);
    // Being active again does not bring back what was playing, neither the clip nor the one-shot.
    source->object().SetActive(true);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundTest, MixerParametersReadBackExactly)
{
    EXPECT_TRUE(mixer().SetParameter("MusicVolume", -6.0206f));
    // Compared without tolerance: the value must come back as it was set, not by way of a gain and
    // its rounding.
    EXPECT_EQ(mixer().GetParameter("MusicVolume"), -6.0206f);
    EXPECT_FALSE(mixer().SetParameter("Reverb", 1));
    EXPECT_EQ(mixer().GetParameter(""), std::nullopt);
}

TEST_F(SoundTest, BadFilesAndGroupsAreDataErrors)
{
    // The header survives the cut but promises far more samples than follow.
    world.WriteContent("cut.wav", OctavesWav(1).substr(0, 500));
    world.WriteContent("text.wav", "not a sound");
    for (const char* fields :
         {"clip: cut", "clip: text", "clip: absent", "output: 'audio/mixer:Drums'", "output: Music"})
        EXPECT_THROW(world.Add(fmt::format("- SoundSource: {{{}}}", fields)), DataError) << fields;
}

struct LoopbackTest : SoundTest {
    LoopbackTest() { Engine::Get<SoundSystem>().OpenLoopback(); }

    /// Runs the clock and the device side by side, and measures the last tenth of a second.
    Heard Listen(int tenths = 2)
    {
        std::vector<float> samples;
        // The frame without time hands over what the test has just set, before the device plays
        // its tenth; the second frame then lets the clock catch up. Only the last tenth is kept,
        // so with the default of two the first one after a change is not measured.
        for (int i = 0; i < tenths; ++i) {
            world.RunFrame(0);
            samples = Engine::Get<SoundSystem>().ReadLoopback(0.1);
            world.RunFrame(0.1);
        }
        return Measure(samples);
    }

    /// The device's next tenth of a second, with no frame run before it.
    static Heard ListenNow() { return Measure(Engine::Get<SoundSystem>().ReadLoopback(0.1)); }

    static Heard Measure(const std::vector<float>& samples)
    {
        Heard heard;
        // Left and right alternate, and the loop starts at the second pair to have one before it.
        // Each rise through zero is a cycle; in a tenth of a second it counts for 10 Hz, which is
        // also why the tests allow an error of 10.
        for (std::size_t i = 2; i < samples.size(); i += 2) {
            heard.left = std::max(heard.left, samples[i]);
            heard.right = std::max(heard.right, samples[i + 1]);
            heard.hertz += samples[i - 2] < 0 && samples[i] >= 0 ? 10 : 0;
        }
        return heard;
    }
};

TEST_F(LoopbackTest, VolumesMultiplyDownTheMixerTree)
{
    source->Play();
    const float full = Listen().left;
    ASSERT_GT(full, 0.1f);

    mixer().SetParameter("SfxVolume", -80);
    mixer().SetParameter("MusicVolume", -6.02f);
    // About -6.02 dB halves the amplitude. The Sfx group lies on another branch and must not
    // matter. Below, two such halvings and the source's own 0.5 make an eighth.
    EXPECT_NEAR(Listen().left, full / 2, 0.005f);
    mixer().SetParameter("MusicAVolume", -6.02f);
    source->SetVolume(0.5f);
    EXPECT_NEAR(Listen().left, full / 8, 0.005f);
    mixer().SetParameter("MusicVolume", -80);
    // A mere gain of -80 dB would leave more than this: even 0.1 / 8 / 10000 is 1.25e-6. So that
    // level has to count as silence.
    EXPECT_LT(Listen().left, 1e-6f);
}

TEST_F(LoopbackTest, PitchesMultiplyAndPanPicksASide)
{
    source->SetPitch(0.75f);
    source->Play();
    // 200 * 0.75, and 300 once the master doubles it. The three listenings use up 0.15 + 0.3 + 0.3
    // s of the clip and so stay within its first second, at 200 Hz.
    EXPECT_NEAR(Listen().hertz, 150, 10);
    mixer().SetParameter("MasterPitch", 2);
    source->SetPan(1);
    const Heard heard = Listen();
    EXPECT_GT(heard.right, 10 * heard.left);
    source->SetPan(0);
    EXPECT_NEAR(Listen().hertz, 300, 10);
}

TEST_F(LoopbackTest, PauseHoldsThePlaceAndSeekingMovesIt)
{
    source->Play();
    Listen();
    source->Pause();
    EXPECT_LT(Listen(15).left, 1e-4f);
    EXPECT_FALSE(source->isPlaying());
    source->Resume();
    // The pause began at 0.2 s. Had the place moved on during the 1.5 s of silence, the octave
    // above would be heard.
    EXPECT_NEAR(Listen().hertz, 200, 10);
    source->SetTime(1.2f);
    EXPECT_NEAR(Listen().hertz, 400, 10);
    EXPECT_LT(Listen(8).left, 1e-4f);
}

TEST_F(LoopbackTest, AStreamedSongSeeksLoopsOutlivesAStallAndEnds)
{
    world.WriteContent("song.wav", SongWav());
    source = world.Add("- SoundSource: {clip: song, loop: true}")->GetComponent<SoundSource>();
    source->SetTime(6);
    source->Play();
    // Ends at 6.5 s, in the second of 700 Hz. Five more seconds lead to 11.5, and two more wrap
    // round to 1.5, where 200 Hz sound.
    EXPECT_NEAR(Listen(5).hertz, 700, 10);
    EXPECT_NEAR(Listen(50).hertz, 1200, 10);
    EXPECT_NEAR(Listen(20).hertz, 200, 10);

    // The device asks for five seconds while no frame runs, more than the game can feed it
    // meanwhile. The song must be heard again afterwards.
    Engine::Get<SoundSystem>().ReadLoopback(5);
    EXPECT_GT(Listen().left, 0.1f);

    source->SetLoop(false);
    source->SetTime(11);
    EXPECT_NEAR(Listen(5).hertz, 1200, 10);
    EXPECT_LT(Listen(8).left, 1e-4f);
}

TEST_F(LoopbackTest, ASoloIsHeardAloneAtOnceWhateverVolumesTheGameSets)
{
    world.WriteContent("tone.wav", ToneWav(1000, 2));
    const auto octaves = source->clip();
    const auto twin = world.Add("- SoundSource: {clip: octaves}")->GetComponent<SoundSource>();
    const auto tone = world.Add("- SoundSource: {clip: tone}")->GetComponent<SoundSource>();
    SoundSystem& sound = Engine::Get<SoundSystem>();
    for (const auto& playing : {source, twin, tone})
        playing->Play();
    source->PlayOneShot(tone->clip());
    // Starts all four sounds in the same frame, so the two octaves run in phase and their peaks
    // can simply be added below.
    world.RunFrame(0);
    const float everything = ListenNow().left;

    // Between two frames, so that only the device can have applied it.
    sound.HearOnly(octaves, source);
    const Heard alone = ListenNow();
    EXPECT_NEAR(alone.hertz, 200, 10);
    sound.HearOnly(octaves);
    const Heard both = ListenNow();
    EXPECT_NEAR(both.hertz, 200, 10);
    EXPECT_NEAR(both.left, 2 * alone.left, 0.01f) << "the twin started with it";
    EXPECT_GT(everything, both.left + 0.05f);

    sound.HearOnly(octaves, source);
    for (const auto& playing : {source, twin, tone})
        playing->SetVolume(0.9f);
    // The new volumes reach the device with a frame, unlike the solo. The one soloed source goes
    // down to 0.9, and the others must stay silent though their volumes were set as well.
    world.RunFrame(0);
    EXPECT_NEAR(ListenNow().left, alone.left * 0.9f, 0.01f) << "the game's volumes reach the solo only";
    tone->Play();
    twin->Play();
    world.RunFrame(0);
    EXPECT_NEAR(ListenNow().left, alone.left * 0.9f, 0.01f) << "nor does a sound that starts during it";
    // The source still plays a one-shot of this clip, so naming the clip alone would let that
    // through too.
    sound.HearOnly(tone->clip(), tone);
    const Heard toneAlone = ListenNow();
    EXPECT_NEAR(toneAlone.hertz, 1000, 10);
    EXPECT_NEAR(toneAlone.left, alone.left * 0.9f, 0.02f) << "its own, and not another source's one-shot of it";

    DestroyNow(Ref<SceneObject>(tone->object()));
    // The solo outlives its source: the octaves stay silent until HearAll, which takes effect
    // without a frame.
    world.RunFrame(0);
    EXPECT_LT(ListenNow().left, 1e-4f) << "the solo's source is gone";
    sound.HearAll();
    EXPECT_GT(ListenNow().left, alone.left * 1.5f);
}

TEST_F(LoopbackTest, OneShotsLayerOverTheClipAndEndWithTheirSource)
{
    source->SetVolume(0.5f);
    source->Play();
    const float alone = Listen().left;
    source->PlayOneShot(source->clip(), 0.5f);
    // The one-shot's 0.5 is multiplied by the source's volume, so it adds half of what the clip
    // alone gives.
    EXPECT_NEAR(Listen().left, alone * 1.5f, 0.02f);
    DestroyNow(Ref<SceneObject>(source->object()));
    EXPECT_LT(Listen().left, 1e-4f);
}

}  // namespace
