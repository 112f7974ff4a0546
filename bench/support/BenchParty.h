#pragma once

#include "engine/render/Graphics.h"
#include "support/game/TestParty.h"

#include <benchmark/benchmark.h>

/// The slowest to draw, by GamePictureBench.
inline const std::string kHeaviestLevel = "heat_3";

/// Every level that has a solution.
std::vector<std::string> ShippedLevels();

/// Registers `measure` once for each shipped level. The result only serves to call this before `main`.
bool ForEachLevel(const std::string& name, void (*measure)(benchmark::State&, const std::string& level),
                  int iterations = 1);

/// Four phones at a host that draws off screen at 1280 by 720, and mixes its sound into memory.
class BenchParty : public TestParty {
public:
    static constexpr double kDrawnFrame = 1.0 / 30;

    /// In a real window every frame is drawn and shown; it needs a display, such as Xvfb's.
    explicit BenchParty(WindowMode window = WindowMode::Offscreen);

    /// Runs a frame and waits for its picture. Gives the milliseconds that both took.
    double DrawFrame();
    /// Asks for the level as the menu would, and runs no frame.
    void AskForLevel(const std::string& level);
    static bool hasResult();

private:
    bool isInAWindow;
};
