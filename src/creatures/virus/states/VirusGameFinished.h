#pragma once

#include "creatures/states/GameFinished.h"
#include "level/camera/Shake.h"

/// A virus at the end of a level: it gloats when the players have lost, and bursts when they have won.
class VirusGameFinished final : public GameFinished {
public:
    static void Describe(Fields<VirusGameFinished>& fields);

    void OnActivate() override;

private:
    void Burst();

    Shake::TShakeParams explodeShake;
};
