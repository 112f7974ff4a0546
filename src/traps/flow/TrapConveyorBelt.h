#pragma once

#include "traps/Trap.h"

class ConveyorBeltPiece;
class Texture;

/// A belt that a tap sends the other way.
class TrapConveyorBelt final : public Trap {
public:
    static void Describe(Fields<TrapConveyorBelt>& fields);

    void OnBegin() override;
    void OnFrame() override;

    Vec3 velocity(Character& character) override;
    bool canChangeState() const override;
    void OnTapChanged(const MsgEvtTapChanged& data) override;
    void OnLevelFinished() override;
    void OnMaterialSet() override;
    using Trap::LaunchInputEffect;
    void LaunchInputEffect() override;

    /// Units a second, towards the trap's left.
    float beltVelocity = 2;

private:
    /// The length of belt that one repeat of its texture covers.
    static constexpr float BELT_SIZE = 2;

    void PlaceInputEffects();

    float maxBeltVelocity = 2;
    float acceleration = 0;
    bool inverse = false;
    std::shared_ptr<Texture> maskTexture;
    float sleepTime = 0.2f;  // seconds between taps

    std::vector<Ref<ConveyorBeltPiece>> beltPieces;
    float currentOffset = 0;
    // The speed and the time at the last reversal.
    float b = 0;
    double t0 = 0;
    double lastHit = 0;
};
