#pragma once

#include "creatures/virus/VirusPS4.h"

/// A virus that walks the paths as Zuplets do, and eats those that it touches.
class VirusLicker final : public VirusPS4 {
public:
    void OnZupletDetectedByEatTrigger(ZupletPS4& zuplet) override;
    /// It leaps right past the camera.
    void JumpToCam() override { StartLeap({.forward = -1}); }
};
