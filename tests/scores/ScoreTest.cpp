/*
 * Tests the way from a score's text to samples. Reading is checked by the notes it places and the
 * messages it gives for mistakes, mixing by counting cycles and by looking at the ends of the
 * sound.
 */
#include "scores/Mixdown.h"

#include <gmock/gmock.h>

namespace {

using namespace scores;
using testing::ElementsAre;

Score Read(const std::string& yaml)
{
    return ReadScores(yaml, "test.yaml").at(0);
}

TEST(Score, PlacesChordTonesHoldsAndRepeatsWithinItsBars)
{
    // Bar 2 starts at 4 on C, whose second tone is 64; the dash holds it for 2, the dot rests, and
    // c plays the whole chord at 7. Bar 3 repeats the pattern on Am, root first though 69 is its
    // highest tone.
    const Score score = Read("{step: 1, bar: 4, chords: F C Am, tracks: [{play: keys, bars: [2, 3], notes: 2 - . c}]}");
    std::vector<std::string> notes;
    for (const Note& note : score.tracks[0].notes)
        notes.push_back(fmt::format("{}+{} {}", note.start, note.length, note.glide[0]));
    EXPECT_THAT(notes, ElementsAre("4+2 64", "7+1 60", "7+1 64", "7+1 67", "8+2 60", "11+1 69", "11+1 60", "11+1 64"));
    EXPECT_EQ(score.length, 12);
}

TEST(Score, MistakesNameTheLineAndWhatWasExpected)
{
    const std::pair<const char*, const char*> cases[] = {
        {"{play: tuba, notes: C4}", "'play' must be one of bass, bell"},
        {"{play: keys, notes: H4}", "'H4' is not a note"},
        {"{play: keys, notes: C4*7 | D4}", "bar 1 does not have 8 steps"},
        {"{play: keys, notes: C4*8 | F#4}", "bar 2 leaves the key"},
        {"{play: keys, notes: 1}", "chord tones need"},
        {"{play: keys, notes: C4, pan: 2}", "expected a number from -1 to 1"},
        {"{play: keys, notes: C4, loud: 2}", "unknown key 'loud'"},
    };
    for (const auto& mistake : cases) {
        // The track stands on the third line of this text, hence the 3 in the message.
        EXPECT_THAT([&] { Read(fmt::format("key: C\ntracks:\n  - {}", mistake.first)); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::StartsWith(std::string("test.yaml:3: ") + mistake.second)));
    }
}

TEST(Mixdown, IsInTuneAndStartsAndEndsSilent)
{
    const Samples samples = Mixdown(Read("{step: 2, tracks: [{play: sweep, notes: A4}]}")).at(0);
    int cycles = 0;
    // Counts upward crossings, one a cycle. The last pass reads one sample beyond the first
    // second, which the step of 2 provides.
    for (int i = 1; i <= kSampleRate; ++i)
        cycles += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(cycles, 440, 1);
    EXPECT_NEAR(samples.front(), 0, 0.001f);
    EXPECT_NEAR(samples.back(), 0, 0.001f);
}

TEST(Mixdown, ALoopHasItsExactLengthAndNoStepAtTheSeam)
{
    const Channels channels =
        Mixdown(Read("{step: 0.25, loop: true, reverb: 0.3, tracks: [{play: bell, pan: 0.5, notes: . . . C3}]}"));
    ASSERT_EQ(channels.size(), 2u);
    for (const Samples& samples : channels) {
        // Four steps of 0.25 make exactly one second. The bell starts on the last one, so sound at
        // the front can only be its tail wrapped round.
        ASSERT_EQ(samples.size(), kSampleRate);
        EXPECT_GT(*std::max_element(samples.begin(), samples.begin() + 1000), 0.02f) << "the bell rings on";
        const float expected = 2 * samples.back() - samples[samples.size() - 2];
        EXPECT_NEAR(samples.front(), expected, 0.0005f);
    }
}

}  // namespace
