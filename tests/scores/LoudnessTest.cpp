/*
 * Tests how sound is measured, levelled and checked. Tones of known strength pin down the loudness
 * meter first; then scores written inline are read, mixed down and measured with that meter, to
 * see that effects reach their target and songs are shaped for small speakers. The last tests pass
 * such mixes to the checks, which throw with a message when a sound misses its group's limits.
 * Because the later tests rely on the meter, a failure in the first ones is the place to start.
 */
#include "scores/Loudness.h"
#include "scores/Checks.h"

#include <gmock/gmock.h>

#include <numbers>

namespace {

using namespace scores;

// A sine that starts at phase zero. A length that is not a whole number of samples is cut short.
Samples Tone(double frequency, double amplitude, double seconds)
{
    Samples samples(static_cast<size_t>(seconds * kSampleRate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * frequency * i / kSampleRate));
    return samples;
}

float Peak(const Channels& channels)
{
    float peak = 0;
    for (const Samples& channel : channels)
        for (float sample : channel)
            peak = std::max(peak, std::abs(sample));
    return peak;
}

// Takes the first score of the text and throws if there is none.
Score Read(const std::string& yaml)
{
    return ReadScores(yaml, "test.yaml").at(0);
}

TEST(Loudness, WeighsTonesAsTheEarDoes)
{
    struct Case {
        double frequency;
        bool stereo;
        double low, high;  // LUFS
    };
    const Case cases[] = {
        {997, false, -3.1, -2.9},  // a full-scale tone in one channel is the standard's reference
        {997, true, -0.1, 0.1},    // the channels' powers add up
        {4000, false, 0.0, 0.6},   // the head's shelf lifts the treble
        {20, false, -20, -10},     // the lowest bass is barely heard
    };
    for (const Case& tone : cases) {
        // Parentheses and not braces: this makes one or two copies of the same tone.
        const Channels channels(tone.stereo ? 2 : 1, Tone(tone.frequency, 1, 3));
        EXPECT_THAT(Loudness(channels, kSampleRate).integrated(),
                    testing::AllOf(testing::Ge(tone.low), testing::Le(tone.high)))
            << tone.frequency << " Hz";
    }
}

// An amplitude of 0.1 is 20 dB below full scale, so the tone reads -3 - 20 = -23, and the murmur
// at 0.01 reads -43. The six silent seconds must not count either: spread over all ten seconds,
// the two of the tone would sink by 7 dB to about -30.
TEST(Loudness, LeavesSilenceAndQuietStretchesOutOfTheWhole)
{
    Samples samples = Tone(997, 0.1, 2);  // -23 LUFS
    const Samples murmur = Tone(997, 0.01, 2);
    samples.insert(samples.end(), murmur.begin(), murmur.end());
    samples.resize(samples.size() + 6 * kSampleRate);
    const Loudness loudness({samples}, kSampleRate);
    // Counted in, the murmur would pull the whole down to some -26 LUFS; only the tone's fading edges are left.
    EXPECT_NEAR(loudness.integrated(), -23, 0.5);
    // Closer than the whole can be, since the loudest window lies entirely within the tone and has
    // no fading edge.
    EXPECT_NEAR(loudness.loudest(), -23, 0.1);
    // Silence has no power, and its logarithm would be minus infinity, so a fixed floor is
    // expected in its place.
    EXPECT_NEAR(Loudness::OfStretch(std::vector<float>(2000, 0.0f), kSampleRate), Loudness::kSilence, 1e-9);
}

TEST(Mixdown, AShortSharpEffectIsLevelledAsLoudAsALongOneUnderThePeakLimit)
{
    for (const char* score : {"{tracks: [{play: marimba, notes: C5, decay: 0.3}]}",
                              "{step: 0.5, tracks: [{play: flute, notes: C5 E5 G5}]}"}) {
        const Channels channels = Mixdown(Read(score));
        EXPECT_NEAR(HeardLoudness(channels, false), kEffectLoudness, 0.3) << score;
        // The extra 0.0001 leaves room for rounding in float.
        EXPECT_LE(Peak(channels), 0.8001f) << score;  // -1.9 dBFS
    }
}

TEST(Mixdown, ASongIsVoicedForSmallSpeakersAndStillLoopsWithoutAStep)
{
    Score song = Read("{tempo: 120, loop: true, chords: C F, tracks: [{play: bass, octave: 2, notes: 1*4 3*4},"
                      " {play: marimba, notes: 1 3 5 3 1 3 5 3}, {play: shaker, volume: 0.2, notes: x x_}]}");
    const Channels voiced = Mixdown(song);
    // The same notes mixed again without the treatment for songs, so that any difference between
    // the two comes from that treatment alone.
    song.isSong = false;
    const Channels plain = Mixdown(song);
    const Balance before = BalanceOf(plain, kSampleRate), after = BalanceOf(voiced, kSampleRate);
    EXPECT_LT(after.bass, before.bass / 3);
    EXPECT_GT(after.air, before.air * 2);
    const Samples& samples = voiced[0];
    // Carries the line through the last two samples one step further and expects the first sample
    // there. If the loop ended on 0.10 and 0.12, it should start near 0.14.
    EXPECT_NEAR(samples.front(), 2 * samples.back() - samples[samples.size() - 2], 0.002f);
}

TEST(Mixdown, ASongsLoudBarsAreHeldNearItsWhole)
{
    // The third bar is twice as loud as the rest.
    Score song = Read("{tempo: 120, loop: true, chords: C F G C, tracks: [{play: pad, notes: c*8},"
                      " {play: pad, bars: [3, 3], notes: c*8}]}");
    // Gives how far the loudest window stands above the whole, and how far above the median
    // window. The windows are copied first because nth_element reorders them.
    const auto crest = [](const Channels& channels) {
        const Loudness loudness(channels, kSampleRate, true);
        std::vector<double> windows = loudness.windows();
        std::ranges::nth_element(windows, windows.begin() + windows.size() / 2);
        return std::pair{loudness.loudest() - loudness.integrated(), loudness.loudest() - windows[windows.size() / 2]};
    };
    const Channels held = Mixdown(song);
    EXPECT_NEAR(HeardLoudness(held, true), kEffectLoudness, 0.2);
    // Both limits matter: the loud bar may rise at most 3.6 above the whole, but must stay more
    // than 1 above the median, or the song would have been flattened.
    const auto [overWhole, overMost] = crest(held);
    EXPECT_LE(overWhole, 3.6);
    EXPECT_GT(overMost, 1) << "the loud bar still stands out";
    song.isSong = false;
    EXPECT_GT(crest(Mixdown(song)).first, 4) << "as written";
}

TEST(Checks, FailASoundOutsideItsGroupsWindow)
{
    const Score quiet = Read("{volume: 0.3, tracks: [{play: flute, notes: C5*4}]}");
    // The matcher calls what it is given and looks at the exception, so the check is wrapped in a
    // lambda.
    EXPECT_THAT(
        [&] { CheckRendered(quiet, Mixdown(quiet), "sounds/fx"); },
        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("outside sounds/fx's window of -21 to -15")));
    const Score song = Read("{loop: true, volume: 0.5, tracks: [{play: flute, notes: C5*4}]}");
    EXPECT_NO_THROW(CheckRendered(song, Mixdown(song), "music"));
    // The very mix that passed as music fails here, so the verdict depends on the group and not on
    // the sound alone.
    EXPECT_THAT([&] { CheckRendered(song, Mixdown(song), "sounds/fx"); }, testing::Throws<std::runtime_error>());
    EXPECT_THAT([&] { CheckRendered(song, Mixdown(song), "sounds/tuba"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no group")));
    // A click has too little body for the limiter to bring it up to a normal effect.
    const Score click = Read("{tracks: [{play: wood, notes: C6, decay: 0.02}]}");
    EXPECT_THAT([&] { CheckRendered(click, Mixdown(click), "sounds/fx"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("where its volume asks for -18.0")));
    // A file in a folder under sounds belongs to that folder, a file directly under sounds is a
    // group by its own name, and music is a single group.
    EXPECT_EQ(GroupOf("content/sounds/voices/sphere.yaml"), "sounds/voices");
    EXPECT_EQ(GroupOf("content/sounds/ui.yaml"), "sounds/ui");
    EXPECT_EQ(GroupOf("content/music/menu.yaml"), "music");
}

TEST(Checks, FailASongTooDarkOrTooDeepForSmallSpeakers)
{
    const auto song = [](const std::string& tracks) {
        return Read("{tempo: 120, loop: true, volume: 0.5, chords: C F, tracks: [" + tracks + "]}");
    };
    const Score dark = song("{play: pad, notes: c*8}");
    EXPECT_THAT([&] { CheckRendered(dark, Mixdown(dark), "music"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("above 4 kHz")));
    const Score airy = song("{play: pad, notes: c*8}, {play: shaker, volume: 0.6, notes: x x_}");
    EXPECT_NO_THROW(CheckRendered(airy, Mixdown(airy), "music"));
    // The shaker supplies treble, so that the bass is what this song is refused for.
    const Score deep = song("{play: bass, octave: 1, notes: 1*8}, {play: shaker, volume: 0.4, notes: x x_}");
    EXPECT_THAT([&] { CheckRendered(deep, Mixdown(deep), "music"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("below 100 Hz")));
}

TEST(Checks, ADroneWrapsRoundWithoutASwellAndASwellIsCaught)
{
    // A hum held through the whole loop, whose release lands on its own attack, and a click on every step above it.
    const Score winch = Read("{step: 0.07, loop: true, tracks: [{play: wood, notes: C5 E5_ G5 E5_ C5 E5_ G5 C6_},"
                             " {play: buzz, notes: G2*8, volume: 0.2}]}");
    EXPECT_LT(WorstSeamSwell(winch), 0.5);

    Channels swelling(1, Tone(220, 0.1, 1));
    // Raises the first thirtieth of a second by 1.7, which is 20 * log10(1.7) = 4.6 dB. The tone
    // fits 220 whole cycles into its second, so without this change it loops evenly and the swell
    // is 0.
    for (size_t i = 0; i < kSampleRate / 30; ++i)
        swelling[0][i] *= 1.7f;
    EXPECT_NEAR(SeamSwell(swelling), 4.6, 0.2);
    EXPECT_NEAR(SeamSwell({Tone(220, 0.1, 1)}), 0, 0.1);
}

TEST(Checks, ASoundIsPlayedOnlyWhenItsWholeNameIsUsed)
{
    const std::vector<std::string> texts = {"clip: sounds/fx/pop_big\n", "{_audioClips: [sounds/ui/tick]}"};
    // Both names left over are the beginnings of longer names that are used, so a plain search for
    // the text would miss them. They come back in the order given.
    EXPECT_THAT(Unplayed({"sounds/fx/pop", "sounds/fx/pop_big", "sounds/ui/tick", "sounds/ui"}, texts),
                testing::ElementsAre("sounds/fx/pop", "sounds/ui"));
}

}  // namespace
