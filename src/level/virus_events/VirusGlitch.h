#pragma once

class LevelCamera;

/// The torn picture of a virus event, on the main camera and on the one that draws what travels with it.
namespace VirusGlitch {

bool IsOn();
void SetOn(const LevelCamera& levelCamera, bool on);

}  // namespace VirusGlitch
