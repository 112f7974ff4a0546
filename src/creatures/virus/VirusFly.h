#pragma once

#include "creatures/virus/VirusPS4.h"

/// A virus that follows its path through the air, over gaps and traps, and eats the Zuplets that it touches.
class VirusFly final : public VirusPS4 {
public:
    bool canFly() const override { return true; }
    bool IsTouchingGround() const override { return true; }
    void OnFloorLost() override { OnFloorRecovererd(); }
    void OnFloorRecovererd() override;
    void OnPlatformTypeChanged(PlatformType, Ref<Platform>) override {}

    void OnZupletDetectedByEatTrigger(ZupletPS4& zuplet) override;
    void JumpToCam() override { StartLeap({.seconds = 1}); }
};
