/*
 * Runs a belt whose speed is worked out anew each frame from the time since the last reversal, not
 * added up step by step. A tap flips the acceleration and records the time and the speed it starts
 * from. The same speed moves the textures, turns the wheels and is what `velocity` reports for a
 * character.
 */
#include "traps/flow/TrapConveyorBelt.h"

#include "engine/render/Texture.h"
#include "traps/flow/ConveyorBeltPiece.h"

void TrapConveyorBelt::Describe(Fields<TrapConveyorBelt>& fields)
{
    fields.Inherit<Trap>();
    fields.Add("maxBeltVelocity", &TrapConveyorBelt::maxBeltVelocity);
    fields.Add("beltVelocity", &TrapConveyorBelt::beltVelocity);
    fields.Add("acceleration", &TrapConveyorBelt::acceleration);
    fields.Add("inverse", &TrapConveyorBelt::inverse);
    fields.Add("maskTexture", &TrapConveyorBelt::maskTexture);
    fields.Add("sleepTime", &TrapConveyorBelt::sleepTime);
}

void TrapConveyorBelt::OnBegin()
{
    if (inverse)
        acceleration = -acceleration;
    beltPieces = GetComponentsInChildren<ConveyorBeltPiece>(Search::All);
    PlaceInputEffects();
}

void TrapConveyorBelt::PlaceInputEffects()
{
    if (beltPieces.size() < 2 || _inputFxLaunchers.size() < 2) {
        Log::Warning("{}: a belt needs two pieces and two input effects", object().path());
        return;
    }
    // The first effect gets the first piece and the last but one, the second effect the second
    // piece and the last. With five pieces these are 0 and 3, then 1 and 4.
    for (const std::size_t i : {0, 1}) {
        _inputFxLaunchers[i]._transToLaunch = {beltPieces[i]->object(),
                                               beltPieces[beltPieces.size() - 2 + i]->object()};
    }
}

void TrapConveyorBelt::OnFrame()
{
    // With an acceleration of 4, a limit of 2 and a tap at a speed of -2, the belt stands still
    // after half a second, reaches 2 after one second and stays there.
    beltVelocity = Clamp(acceleration * static_cast<float>(Time::now() - t0) + b, -maxBeltVelocity, maxBeltVelocity);
    // Kept within one repeat of the texture, so it does not grow and lose precision in a long
    // level.
    currentOffset = Repeat(currentOffset + Time::delta() * beltVelocity / BELT_SIZE, 1);
    for (const Ref<ConveyorBeltPiece>& piece : beltPieces)
        piece->Run(currentOffset, beltVelocity);
}

Vec3 TrapConveyorBelt::velocity(Character& /*character*/)
{
    return -object().right() * beltVelocity;
}

bool TrapConveyorBelt::canChangeState() const
{
    return Time::now() > lastHit + sleepTime;
}

void TrapConveyorBelt::OnTapChanged(const MsgEvtTapChanged& data)
{
    if (!data.justPressed)
        return;
    lastHit = t0 = Time::now();
    acceleration = -acceleration;
    // The present speed becomes the new start, so the belt slows down and turns back without a
    // jump. It has to be taken together with `t0`.
    b = beltVelocity;
    LaunchInputEffect();
}

void TrapConveyorBelt::OnLevelFinished()
{
    Trap::OnLevelFinished();
    // With all three at zero, `OnFrame` works out zero at any time, and a later tap only negates a
    // zero acceleration.
    beltVelocity = acceleration = b = 0;
}

void TrapConveyorBelt::OnMaterialSet()
{
    // Colours are first handed out before this has begun, so the pieces are not listed yet.
    for (const Ref<ConveyorBeltPiece>& piece : GetComponentsInChildren<ConveyorBeltPiece>())
        piece->SetMask(maskTexture);
}

void TrapConveyorBelt::LaunchInputEffect()
{
    // A tap flips the acceleration before it calls this, so the effect shows the new direction.
    LaunchInputEffect(acceleration >= 0 ? 1 : 0, false);
}
