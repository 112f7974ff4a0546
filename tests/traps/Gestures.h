#pragma once

#include "TrapLane.h"

// What the controller page sends for each gesture.

/// Holds the wheel and turns it, reporting 30 times a second. Clockwise is positive.
void Crank(TrapLane& lane, const Holder& holder, float degreesPerSecond, Duration duration);
void LetGoOfWheel(TrapLane& lane, const Holder& holder);
/// Grabs the slider and pulls it down that far.
void Pull(TrapLane& lane, const Holder& holder, float compression);
void LetGoOfSlider(const Holder& holder);
void Turn(const Holder& holder, int direction);
void Jolt(const Holder& holder, float strength = 50);

enum class Interruption { Pause, LostPhone };
/// Holds the game up for a second, and runs until it goes on.
void Interrupt(TrapLane& lane, const Holder& holder, Interruption how);
