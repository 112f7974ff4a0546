#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace scores {

/// One sine in an instrument's tone.
struct Overtone {
    float ratio;        // of the note's frequency
    float gain;         // linear
    float life = 1.0f;  // share of the instrument's decay time for which it rings
};

/// The filtered noise in an instrument's tone: all of a drum, or the knock of a mallet.
struct NoiseBand {
    float gain = 0.0f;
    float ratio = 1.0f;      // centre, as a multiple of the note's frequency
    float sharpness = 1.0f;  // the filter's Q
    float life = 1.0f;
};

/// A periodic change of pitch or loudness.
struct Wobble {
    float depth = 0.0f;
    float rate = 0.0f;  // Hz
    bool operator==(const Wobble&) const = default;
};

/// The recipe of a tone. A track starts from a built-in one and may change its envelope and wobbles.
struct Instrument {
    std::vector<Overtone> overtones;
    NoiseBand noise;
    float attack = 0.002f;  // seconds
    float decay = 0.0f;     // seconds to fall by 60 dB; 0 holds the level
    float release = 0.0f;   // seconds of fade after the note's end; 0 lets it ring out
    float bend = 0.0f;      // semitones off pitch at the onset, gone within some 50 ms
    Wobble vibrato;         // semitones
    Wobble tremolo;         // 0..1
    float pitch = 72.0f;    // note number of an unpitched hit
    std::string vowels;     // when set, the overtones are shaped by a small mouth moving through these
};

/// The built-in instrument of that name, or null.
const Instrument* FindInstrument(std::string_view name);
std::string InstrumentNames();

}  // namespace scores
