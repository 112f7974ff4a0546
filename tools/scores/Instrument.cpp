/*
 * Keeps a table of named instruments as settings for a sound, such as overtones, noise, attack and
 * pitch. Two helpers work out the longer lists of overtones, and Chorused takes what Harmonics
 * gives. The table is built on first use and not changed afterwards. Both public functions read
 * from it, so a new entry is at once found and listed by name.
 */
#include "scores/Instrument.h"

#include <cmath>
#include <map>

namespace scores {
namespace {

/// Whole-number overtones whose gain falls as a power of their number; `damping` shortens the higher ones.
std::vector<Overtone> Harmonics(int count, float falloff, float damping = 0.0f)
{
    std::vector<Overtone> overtones;
    for (int i = 1; i <= count; ++i) {
        const auto n = static_cast<float>(i);
        // With a falloff of 1.25 and a damping of 0.85, as for pluck, the second overtone gets a
        // gain of 0.7 * 0.42 = 0.29 and a length factor of 0.55. A damping of 0 gives every
        // overtone the factor 1.
        overtones.push_back({n, 0.7f * std::pow(n, -falloff), std::pow(n, -damping)});
    }
    return overtones;
}

/// Adds a quieter, slightly flat copy of every overtone, so that the tone shimmers.
std::vector<Overtone> Chorused(const std::vector<Overtone>& plain)
{
    std::vector<Overtone> overtones;
    for (const Overtone& overtone : plain) {
        // The two copies lie 0.4 % apart, so at 440 Hz they beat about 1.8 times a second, and
        // higher overtones beat faster. The third value is left at its default, so a damping given
        // to Harmonics would be lost here. Twice as many overtones come out as went in.
        overtones.push_back({overtone.ratio * 1.0015f, overtone.gain * 0.6f});
        overtones.push_back({overtone.ratio * 0.9975f, overtone.gain * 0.3f});
    }
    return overtones;
}

const std::map<std::string_view, Instrument>& Instruments()
{
    // Fields left out keep the defaults of Instrument, and those given must follow the order in
    // which it declares them. The keys view string literals, which last as long as the program.
    static const std::map<std::string_view, Instrument> instruments = {
        {"marimba",
         {.overtones = {{1, 1}, {4, 0.3f, 0.25f}, {9.9f, 0.07f, 0.08f}}, .noise = {0.1f, 3, 1, 0.03f}, .decay = 1.0f}},
        {"bell",
         {.overtones = {{1, 0.8f}, {2.003f, 0.25f, 0.6f}, {3.01f, 0.12f, 0.35f}, {5.4f, 0.07f, 0.12f}}, .decay = 2.2f}},
        {"keys",
         {.overtones = {{1, 0.8f}, {2, 0.3f, 0.6f}, {3, 0.09f, 0.35f}, {7, 0.03f, 0.06f}},
          .attack = 0.004f,
          .decay = 2.6f,
          .release = 0.14f}},
        {"pluck", {.overtones = Harmonics(9, 1.25f, 0.85f), .decay = 1.3f, .release = 0.16f}},
        {"bass",
         {.overtones = {{1, 0.9f}, {2, 0.4f, 0.6f}, {3, 0.16f, 0.35f}, {4, 0.06f, 0.2f}},
          .attack = 0.008f,
          .decay = 2.8f,
          .release = 0.07f,
          .pitch = 36}},
        {"pad", {.overtones = Chorused(Harmonics(5, 1.9f)), .attack = 0.35f, .release = 0.6f}},
        {"flute",
         {.overtones = {{1, 0.7f}, {2, 0.12f}, {3, 0.05f}},
          .noise = {0.025f, 2, 4},
          .attack = 0.035f,
          .decay = 9.0f,
          .release = 0.09f,
          .bend = -0.3f,
          .vibrato = {0.09f, 5.2f}}},
        {"horn",
         {.overtones = Chorused(Harmonics(8, 1.35f)),
          .attack = 0.025f,
          .decay = 7.0f,
          .release = 0.1f,
          .bend = -0.6f,
          .vibrato = {0.06f, 5.5f}}},
        {"voice",
         {.overtones = Harmonics(14, 0.9f),
          .attack = 0.015f,
          .release = 0.05f,
          .bend = -1.5f,
          .vibrato = {0.25f, 9},
          .vowels = "a"}},
        {"sweep", {.overtones = {{1, 0.9f}, {2, 0.08f}}, .attack = 0.004f, .release = 0.03f}},
        {"buzz", {.overtones = Harmonics(12, 1.1f), .attack = 0.01f, .release = 0.04f, .pitch = 45}},
        {"wood",
         {.overtones = {{1, 1}, {2.57f, 0.4f, 0.5f}, {4.3f, 0.15f, 0.3f}},
          .noise = {0.3f, 2, 1, 0.15f},
          .attack = 0.001f,
          .decay = 0.13f,
          .pitch = 79}},
        {"metal",
         {.overtones = {{1, 0.6f}, {1.59f, 0.4f, 0.8f}, {2.76f, 0.35f, 0.6f}, {4.07f, 0.2f, 0.4f}, {5.4f, 0.1f, 0.3f}},
          .noise = {0.2f, 4, 1, 0.05f},
          .attack = 0.001f,
          .decay = 0.5f}},
        {"noise", {.noise = {1, 1, 1.6f}, .attack = 0.02f, .release = 0.08f, .pitch = 84}},
        {"kick", {.overtones = {{1, 1}, {2, 0.15f, 0.4f}}, .decay = 0.3f, .bend = 16, .pitch = 34}},
        {"brush",
         {.overtones = {{0.06f, 0.15f, 0.4f}},
          .noise = {0.8f, 1, 0.7f},
          .attack = 0.007f,
          .decay = 0.3f,
          .pitch = 103}},
        {"shaker", {.noise = {0.7f, 1, 1.8f}, .attack = 0.014f, .decay = 0.13f, .pitch = 115}},
        {"cymbal", {.noise = {0.6f, 1, 1.0f}, .attack = 0.004f, .decay = 1.6f, .pitch = 117}},
    };
    return instruments;
}

}  // namespace

// Returns null for an unknown name. The pointer stays valid after the call, since the table is
// static and const.
const Instrument* FindInstrument(std::string_view name)
{
    const auto found = Instruments().find(name);
    return found == Instruments().end() ? nullptr : &found->second;
}

std::string InstrumentNames()
{
    std::string names;
    // The map is ordered by key, so the list is alphabetical: bass, bell, brush and so on.
    for (const auto& [name, instrument] : Instruments())
        names.append(names.empty() ? "" : ", ").append(name);
    return names;
}

}  // namespace scores
