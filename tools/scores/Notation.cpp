/*
 * Turns the text of a score into notes, chords and keys, throwing std::invalid_argument with the
 * offending word when a word does not parse. Text is cut into words by Split; each word is then
 * eaten from the front or the back by small helpers, and what remains must match exactly.
 * ParsePhrase keeps a running step count that places each figure in time. A figure holds either
 * pitches of its own or a chord degree, which ChordTones can turn into pitches once the chord is
 * known.
 */
#include "scores/Notation.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>
#include <string>

namespace scores {
namespace {

constexpr float kAccentGain = 1.35f;
constexpr float kSoftGain = 0.55f;

[[noreturn]] void Reject(std::string_view word, std::string_view expected)
{
    throw std::invalid_argument("'" + std::string(word) + "' is not " + std::string(expected));
}

// The words are views into the text, which must outlive them. Separators in a row yield no empty
// words.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const size_t end = std::min(text.find_first_of(separators), text.size());
        if (end > 0)
            words.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return words;
}

std::optional<int> WholeNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number, so "3x" and an empty text both give nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// Takes a letter and its accidental off the front of the text; answers semitones above C.
std::optional<int> TakeNoteName(std::string_view& text)
{
    // The place in the string is the semitone: G stands at 7, and the spaces hold the black keys'
    // places.
    const size_t letter = text.empty() ? std::string_view::npos : std::string_view("C D EF G A B").find(text[0]);
    if (letter == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0)
        text.remove_prefix(1);
    // Not wrapped: Cb gives -1 and B# gives 12, so that Cb4 becomes 59, the same note as B3.
    return static_cast<int>(letter) + accidental;
}

float ParseNote(std::string_view word)
{
    std::string_view rest = word;
    const std::optional<int> semitone = TakeNoteName(rest);
    const std::optional<int> octave = WholeNumber(rest);
    if (!semitone || !octave || *octave < 0 || *octave > 9)
        Reject(word, "a note such as C4, F#5 or Bb2");
    // A4 gives 12 * 5 + 9 = 69.
    return static_cast<float>(12 * (*octave + 1) + *semitone);
}

int TakeLength(std::string_view& word)
{
    const size_t star = word.find('*');
    if (star == std::string_view::npos)
        return 1;
    const std::optional<int> steps = WholeNumber(word.substr(star + 1));
    if (!steps || *steps < 1 || *steps > 1024)
        Reject(word, "a length such as C4*3");
    word = word.substr(0, star);
    return *steps;
}

Figure ParseFigure(std::string_view word, float hitPitch)
{
    Figure figure;
    // Marks multiply, so "C4!!" has a gain of 1.35 * 1.35. They stand before any length, as in
    // "C4!*3", since TakeLength has already cut that off.
    for (; word.ends_with('!') || word.ends_with('_'); word.remove_suffix(1))
        figure.gain *= word.back() == '!' ? kAccentGain : kSoftGain;

    if (word == "x") {
        figure.voices = {{hitPitch}};
    } else if (word == "c") {
        figure.degree = Figure::kWholeChord;
    } else if (word.size() == 1 && word[0] >= '1' && word[0] <= '9') {
        figure.degree = word[0] - '0';
    } else {
        // Voices sound together and each may glide: "C4>G4+E4" is one voice from 60 to 67 and
        // another at 64.
        for (std::string_view voice : Split(word, "+")) {
            std::vector<float> glide;
            std::ranges::transform(Split(voice, ">"), std::back_inserter(glide), ParseNote);
            if (glide.empty())
                Reject(word, "a glide such as C4>G4");
            figure.voices.push_back(std::move(glide));
        }
    }
    return figure;
}

Chord ParseChord(std::string_view word)
{
    static const std::map<std::string_view, std::vector<int>> kinds = {
        {"", {0, 4, 7}},     {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"m7", {0, 3, 7, 10}},
        {"6", {0, 4, 7, 9}}, {"sus2", {0, 2, 7}}, {"sus4", {0, 5, 7}},  {"dim", {0, 3, 6}},
    };
    std::string_view kind = word;
    const std::optional<int> root = TakeNoteName(kind);
    if (!root || !kinds.contains(kind))
        Reject(word, "a chord such as C, F#m, G7, Fmaj7, Dm7, C6, Dsus2, Gsus4 or Bdim");
    return {(*root + 12) % 12, kinds.at(kind)};
}

}  // namespace

Phrase ParsePhrase(std::string_view text, float hitPitch, int stepsPerBar)
{
    Phrase phrase;
    bool sounding = false;
    int barLines = 0;
    for (std::string_view word : Split(text, " \n")) {
        if (word == "|") {
            ++barLines;
            // The count runs from the phrase's start, so stepsPerBar must not be zero, and a bar
            // line before the first note passes.
            if (phrase.steps % stepsPerBar != 0)
                throw std::invalid_argument("bar " + std::to_string(barLines) + " does not have " +
                                            std::to_string(stepsPerBar) + " steps");
            continue;
        }
        // Taken off before the word is compared, so rests and holds can have lengths too, as in
        // ".*4".
        const int steps = TakeLength(word);
        if (word == ".") {
            sounding = false;
        } else if (word == "-") {
            // A hold lengthens the last figure, even over a bar line; after a rest it only passes
            // time. "C4*2 - . E4" gives a figure of 3 steps at 0 and one of 1 step at 4.
            if (sounding)
                phrase.figures.back().steps += steps;
        } else {
            Figure& figure = phrase.figures.emplace_back(ParseFigure(word, hitPitch));
            figure.start = phrase.steps;
            figure.steps = steps;
            sounding = true;
        }
        phrase.steps += steps;
    }
    if (phrase.figures.empty())
        throw std::invalid_argument("expected at least one note");
    return phrase;
}

std::vector<Chord> ParseChords(std::string_view text)
{
    std::vector<Chord> chords;
    std::ranges::transform(Split(text, " \n|"), std::back_inserter(chords), ParseChord);
    return chords;
}

Scale ParseKey(std::string_view text)
{
    std::string_view mode = text;
    const std::optional<int> tonic = TakeNoteName(mode);
    if (!tonic || (!mode.empty() && mode != "m"))
        Reject(text, "a key such as G or Em");

    // A minor key may raise its seventh, which its dominant chord needs.
    const std::vector<int> degrees =
        mode.empty() ? std::vector{0, 2, 4, 5, 7, 9, 11} : std::vector{0, 2, 3, 5, 7, 8, 10, 11};
    Scale scale;
    // Adding 12 keeps the index from going negative for Cb. Em sets 4, 6, 7, 9, 11, 0 and 2, and
    // the raised seventh, 3.
    for (int degree : degrees)
        scale.set(static_cast<size_t>((*tonic + degree + 12) % 12));
    return scale;
}

std::vector<float> ChordTones(const Chord& chord, int degree, int octave)
{
    const int lowC = 12 * (octave + 1);
    if (degree == Figure::kWholeChord) {
        // Folding every chord into one octave keeps the voices close from one chord to the next.
        std::vector<float> tones;
        // In octave 4, G major gives 67, 71 and 62: the tones are not in rising order.
        for (int interval : chord.intervals)
            tones.push_back(static_cast<float>(lowC + (chord.root + interval) % 12));
        return tones;
    }
    // Roots above G drop an octave, so that a bass line stays around the track's C.
    const int root = lowC + chord.root - (chord.root > 7 ? 12 : 0);
    const int index = degree - 1;
    constexpr int kTriad = 3;
    // Degrees count from 1 and climb an octave every three, passing over a chord's fourth tone.
    // For Am in octave 2 the root is 36 + 9 - 12 = 33, and degree 5 has index 4, giving 33 + 12 +
    // 3 = 48.
    return {static_cast<float>(root + 12 * (index / kTriad) + chord.intervals[static_cast<size_t>(index % kTriad)])};
}

}  // namespace scores
