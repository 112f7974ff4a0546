#pragma once

/// The processor time of one lit and textured screen at 1280 by 720, drawn by the same renderer with the same threads,
/// in milliseconds: a wall that fills the picture, less the same frame without it. It opens an engine of its own, so
/// call it while no other is open. A cost given as a count of these holds from one machine to the next, where
/// milliseconds do not; measure it again around whatever it stands beside, since on a shared machine a millisecond of
/// processor time at the start of a run is not one at its end.
double ScreenMilliseconds();

/// The same, with the plainest lit and textured shading (`fixtures/plain_screen`): the unit that the drawing was first
/// measured in, some two and a half times cheaper than a screen of the game's own lit shading.
double PlainScreenMilliseconds();
