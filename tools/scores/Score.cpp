/*
 * Turns YAML text into scores whose notes have their start and length in seconds. ReadScores takes
 * the text as one score or as a bank of named ones. For a score the shared frame is read first,
 * because tempo, bar length, chords and key decide how a track's notation is parsed and placed.
 * AddTrack then repeats the track's phrase over its span and turns the figures into notes.
 * Complaints travel as YAML::Exception with a position, which ReadScores turns into the file name
 * and line.
 */
#include "scores/Score.h"

#include "scores/Notation.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace scores {
namespace {

constexpr double kLongestScore = 600.0;  // seconds

/// What the tracks of a score share.
struct Frame {
    // A tempo replaces this with 30 / tempo: at 120 a step lasts 0.25 s, and a bar of 8 steps 2 s.
    double step = 0.1;  // seconds
    int stepsPerBar = 8;
    // The part of a step by which odd steps come late.
    double swing = 0.0;
    std::vector<Chord> chords;
    // All twelve pitch classes, so that a score without a key has no note refused.
    Scale scale = Scale().set();

    // One chord lasts one bar. Without chords this is 0, and the tracks alone decide the length.
    int songSteps() const { return static_cast<int>(chords.size()) * stepsPerBar; }
};

// Throws with the node's position, which ReadScores needs for the line number. It never returns,
// so callers go on as if their check had passed.
[[noreturn]] void Reject(const YAML::Node& node, const std::string& message)
{
    throw YAML::Exception(node.Mark(), message);
}

// A misspelt key would otherwise go unnoticed, since a missing value quietly becomes its default.
void ExpectKeys(const YAML::Node& map, std::initializer_list<std::string_view> known)
{
    if (!map.IsMap())
        Reject(map, "expected a map");
    for (const auto& entry : map)
        if (std::ranges::find(known, entry.first.Scalar()) == known.end())
            Reject(entry.first, "unknown key '" + entry.first.Scalar() + "'");
}

// The fallback is returned unchecked, so a built-in value may lie outside the range that a score
// may ask for.
template <typename T>
T Number(const YAML::Node& node, T fallback, T low, T high)
{
    if (!node)
        return fallback;
    const T value = node.as<T>();
    // Written as a negation so that NaN, which fails both comparisons, is rejected too.
    if (!(value >= low && value <= high))
        Reject(node, "expected a number from " + YAML::Node(low).Scalar() + " to " + YAML::Node(high).Scalar());
    return value;
}

/// Runs a parser of the notation, and gives its complaint the node's line.
template <typename Parser>
auto Parsed(const YAML::Node& node, Parser parse)
{
    // Only the notation's own complaint is translated. A YAML error from the conversion to a
    // string already has its position and passes through.
    try {
        return parse(node.as<std::string>());
    } catch (const std::invalid_argument& error) {
        Reject(node, error.what());
    }
}

// Depth and rate come together or not at all; giving one of them is an error.
Wobble ReadWobble(const YAML::Node& node, Wobble fallback)
{
    if (!node)
        return fallback;
    if (!node.IsSequence() || node.size() != 2)
        Reject(node, "expected [depth, rate]");
    return {Number(node[0], 0.0f, 0.0f, 24.0f), Number(node[1], 0.0f, 0.0f, 200.0f)};
}

Instrument ReadInstrument(const YAML::Node& node)
{
    const Instrument* builtIn = FindInstrument(node["play"].as<std::string>(""));
    if (!builtIn)
        Reject(node, "'play' must be one of " + InstrumentNames());

    // A copy, so that the overrides below stay with this track. The ranges for attack, decay and
    // release start above 0: MomentAt divides by the attack, and a decay or release of 0 means
    // "none" to the synthesizer.
    Instrument instrument = *builtIn;
    instrument.attack = Number(node["attack"], instrument.attack, 0.001f, 10.0f);
    instrument.decay = Number(node["decay"], instrument.decay, 0.01f, 20.0f);
    instrument.release = Number(node["release"], instrument.release, 0.005f, 10.0f);
    instrument.bend = Number(node["bend"], instrument.bend, -48.0f, 48.0f);
    instrument.noise.sharpness = Number(node["sharpness"], instrument.noise.sharpness, 0.5f, 40.0f);
    instrument.vibrato = ReadWobble(node["vibrato"], instrument.vibrato);
    instrument.tremolo = ReadWobble(node["tremolo"], instrument.tremolo);
    instrument.vowels = node["vowels"].as<std::string>(instrument.vowels);
    // MouthGain uses each letter's place among the five vowels as an index, so no other letter may
    // get through.
    if (instrument.vowels.find_first_not_of("aeiou") != std::string::npos)
        Reject(node["vowels"], "expected letters out of a, e, i, o, u");
    return instrument;
}

void ExpectInKey(const YAML::Node& node, const Scale& scale, int note, int bar)
{
    if (!scale.test(static_cast<size_t>(note % 12)))
        Reject(node, "bar " + std::to_string(bar) + " leaves the key");
}

/// The steps [first, last) that a track fills by repeating its phrase.
std::pair<int, int> ReadSpan(const YAML::Node& node, const Frame& frame, const Phrase& phrase)
{
    // Without chords there are no bars to count, and the phrase is played a whole number of times.
    if (frame.chords.empty())
        return {0, phrase.steps * Number(node["repeat"], 1, 1, 256)};

    const int barCount = static_cast<int>(frame.chords.size());
    const YAML::Node bars = node["bars"];
    if (!bars)
        return {0, frame.songSteps()};
    if (!bars.IsSequence() || bars.size() != 2)
        Reject(bars, "expected [first bar, last bar]");
    // Bars count from 1 and the last one is included: [2, 3] with 8 steps to a bar gives the steps
    // [8, 24). The second number may not be below the first, so the span is never empty.
    const int first = Number(bars[0], 1, 1, barCount);
    return {(first - 1) * frame.stepsPerBar, Number(bars[1], barCount, first, barCount) * frame.stepsPerBar};
}

// Written notes come back as they are. Chord tones are looked up at each repetition, so one phrase
// follows the changing chords.
std::vector<std::vector<float>> Voices(const YAML::Node& node, const Frame& frame, const Figure& figure, int step)
{
    if (figure.degree == 0)
        return figure.voices;
    if (frame.chords.empty())
        Reject(node["notes"], "chord tones need the score's 'chords'");

    // Step 17 with 8 steps to a bar takes the third chord. The index stays in range because
    // AddTrack stops before the span's end, which is at most songSteps().
    const Chord& chord = frame.chords[static_cast<size_t>(step / frame.stepsPerBar)];
    std::vector<std::vector<float>> voices;
    for (float tone : ChordTones(chord, figure.degree, Number(node["octave"], 4, 1, 7)))
        voices.push_back({tone});
    return voices;
}

void AddTrack(Score& score, const YAML::Node& node, const Frame& frame)
{
    ExpectKeys(node, {"play", "notes", "volume", "pan", "octave", "transpose", "bars", "repeat", "at", "gate", "attack",
                      "decay", "release", "bend", "sharpness", "vibrato", "tremolo", "vowels"});
    if (!node["notes"])
        Reject(node, "expected 'notes'");

    // The instrument comes before the phrase, because its pitch is the note that an "x" stands
    // for.
    Track track{ReadInstrument(node), Number(node["pan"], 0.0f, -1.0f, 1.0f), {}};
    const Phrase phrase = Parsed(node["notes"], [&](const std::string& text) {
        return ParsePhrase(text, track.instrument.pitch, frame.stepsPerBar);
    });
    const float volume = Number(node["volume"], 1.0f, 0.0f, 8.0f);
    const float transpose = Number(node["transpose"], 0.0f, -48.0f, 48.0f);
    const double delay = Number(node["at"], 0.0, 0.0, kLongestScore);
    const double gate = Number(node["gate"], 1.0, 0.05, 4.0);
    // With steps of 0.25 s and a swing of 0.2, step 3 falls at 0.8 s instead of 0.75 s.
    const auto timeOf = [&](int step) { return delay + (step + (step % 2) * frame.swing) * frame.step; };

    const auto [first, last] = ReadSpan(node, frame, phrase);
    // The last repetition may be cut short: a phrase of 12 steps over [8, 24) starts at 8 and 20,
    // and the second time loses what starts after its first 4 steps.
    for (int origin = first; origin < last; origin += phrase.steps) {
        for (const Figure& figure : phrase.figures) {
            const int step = origin + figure.start;
            // Leaving the loop here relies on the figures being in order of their start.
            if (step >= last)
                break;
            const auto voices = Voices(node, frame, figure, step);
            // Divided by the root of the count, so that a chord has about the power of a single
            // note: four voices get half the gain each.
            const float gain = volume * figure.gain / std::sqrt(static_cast<float>(voices.size()));
            for (std::vector<float> glide : voices) {
                // Compared before transposing. A note that ends on the instrument's own pitch
                // counts as a hit and need not be in the key.
                const bool isHit = glide.back() == track.instrument.pitch;
                for (float& pitch : glide)
                    pitch += transpose;
                // The key is checked where a glide lands, after transposing. Adding 48 keeps the
                // pitch class and makes up for the lowest transposition: note 2 moved by -5 gives
                // 45, pitch class 9.
                if (!isHit)
                    ExpectInKey(node["notes"], frame.scale, static_cast<int>(std::lround(glide.back())) + 48,
                                step / frame.stepsPerBar + 1);
                // The length is the distance between two swung times, so a long step is followed
                // by a short one. A gate above 1 lets the note overlap the next.
                track.notes.push_back(
                    {timeOf(step), (timeOf(step + figure.steps) - timeOf(step)) * gate, gain, std::move(glide)});
            }
        }
    }
    // In a song the chords fix the length and a track's delay does not extend it. Otherwise the
    // track that ends last decides: a delay of 0.5 s and 16 steps of 0.1 s make 2.1 s.
    score.length = std::max(score.length, frame.chords.empty() ? delay + last * frame.step : last * frame.step);
    score.tracks.push_back(std::move(track));
}

Frame ReadFrame(const YAML::Node& node)
{
    Frame frame;
    // A tempo takes precedence over a step length.
    frame.step =
        node["tempo"] ? 30.0 / Number(node["tempo"], 0.0, 20.0, 600.0) : Number(node["step"], frame.step, 0.005, 10.0);
    frame.stepsPerBar = Number(node["bar"], frame.stepsPerBar, 1, 64);
    frame.swing = Number(node["swing"], 0.0, 0.0, 0.5);
    if (node["chords"])
        frame.chords = Parsed(node["chords"], ParseChords);
    if (node["key"])
        frame.scale = Parsed(node["key"], ParseKey);
    return frame;
}

Score ReadScore(const YAML::Node& node, std::string name)
{
    ExpectKeys(node, {"tracks", "tempo", "step", "bar", "swing", "chords", "key", "loop", "reverb", "volume"});
    const YAML::Node tracks = node["tracks"];
    if (!tracks || !tracks.IsSequence() || tracks.size() == 0)
        Reject(node, "expected a list of 'tracks'");

    const Frame frame = ReadFrame(node);
    Score score;
    score.name = std::move(name);
    score.length = frame.songSteps() * frame.step;
    score.loop = node["loop"] && node["loop"].as<bool>();
    score.isSong = !frame.chords.empty();
    score.reverb = Number(node["reverb"], 0.0f, 0.0f, 1.0f);
    score.volume = Number(node["volume"], 1.0f, 0.0f, 2.0f);
    for (const YAML::Node& track : tracks)
        AddTrack(score, track, frame);
    // Checked after the tracks, since they can lengthen the score.
    if (score.length > kLongestScore)
        Reject(node, "a score may last ten minutes at most");
    return score;
}

std::vector<Score> ReadBank(const YAML::Node& root)
{
    std::vector<Score> bank;
    for (const auto& entry : root) {
        const std::string& name = entry.first.Scalar();
        // The name becomes part of the WAV file's path.
        if (name.empty() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos)
            Reject(entry.first, "a sound's name is made of lower-case letters, digits and underscores");
        // Two sounds of one name would be written to the same file.
        if (std::ranges::count(bank, name, &Score::name) > 0)
            Reject(entry.first, "there is already a sound named '" + name + "'");
        bank.push_back(ReadScore(entry.second, name));
    }
    return bank;
}

}  // namespace

std::vector<Score> ReadScores(const std::string& yaml, const std::string& fileName)
{
    try {
        const YAML::Node root = YAML::Load(yaml);
        if (!root.IsMap())
            Reject(root, "expected a score, or a map of named scores");
        // The key "tracks" marks a single score, so no sound of a bank can have that name.
        return root["tracks"] ? std::vector{ReadScore(root, "")} : ReadBank(root);
    } catch (const YAML::Exception& error) {
        // The mark counts lines from 0.
        throw std::runtime_error(fileName + ":" + std::to_string(error.mark.line + 1) + ": " + error.msg);
    }
}

}  // namespace scores
