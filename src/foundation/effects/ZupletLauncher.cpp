/*
 * Feeds shading configs to one GridShadingController when number keys go down. OnBegin runs the
 * controller's Init before OnFrame starts to poll. Two keys pass a stored config on as it is, one
 * alters a stored config first, and one builds a new config from the stunned one.
 */
#include "foundation/effects/ZupletLauncher.h"

#include "engine/input/Input.h"
#include "foundation/effects/GridShadingController.h"

void ZupletLauncher::Describe(Fields<ZupletLauncher>& fields)
{
    fields.Add("zupletTemplate", &ZupletLauncher::zupletTemplate);
    fields.Add("gridShadingController", &ZupletLauncher::gridShadingController);
}

void ZupletLauncher::OnBegin()
{
    gridShadingController->Init();
}

void ZupletLauncher::OnFrame()
{
    if (Input::KeyDown(KeyCode::Digit1))
        Teleport();
    if (Input::KeyDown(KeyCode::Digit2))
        CrossBlendStun();
    if (Input::KeyDown(KeyCode::Digit3))
        gridShadingController->Shade(gridShadingController->deathConfig);
    if (Input::KeyDown(KeyCode::Digit4))
        gridShadingController->Shade(gridShadingController->stunnedConfig);
}

void ZupletLauncher::Teleport()
{
    constexpr float kDistance = 2;
    // A reference, so the two values set below stay in the controller's appearConfig after the
    // call.
    GridShadingConfig& config = gridShadingController->appearConfig;
    config.doubleShading = true;
    config.initialPosition = {kDistance, 0, 0, 0};
    gridShadingController->Shade(config);
    // After this move the old place lies 2 along x from the new one, which matches
    // initialPosition.
    zupletTemplate->SetPosition(zupletTemplate->position() - Vec3::Right() * kDistance);
}

void ZupletLauncher::CrossBlendStun()
{
    const GridShadingConfig& stunned = gridShadingController->stunnedConfig;
    // Curve time runs from 0 to 1 over loopTime. With loopTime 4 and T 1, now is 0.25, halfway
    // 0.625 and secondLater 0.5. The tests for a positive loopTime avoid a division by zero.
    const float now = stunned.loopTime > 0 ? Clamp01(gridShadingController->T / stunned.loopTime) : 1;
    const float halfway = (now + 1) / 2;
    const float secondLater = now + (stunned.loopTime > 0 ? 1 / stunned.loopTime : 1);
    // Starts at 0 now and meets the stunned curve halfway and at the end, so the effect fades in.
    const auto join = [&](const Curve& curve) {
        return Curve{{{now, 0}, {halfway, curve.Evaluate(halfway)}, {1, curve.Evaluate(1)}}};
    };
    // The counterpart: starts at the stunned curve's present value and falls to 0 by secondLater.
    const auto leave = [&](const Curve& curve) { return Curve{{{now, curve.Evaluate(now)}, {secondLater, 0}}}; };

    GridShadingConfig blend = stunned.Clone(false);
    blend.doubleShading = true;
    blend.gridCurve = join(stunned.gridCurve);
    blend.alphaCurve = join(stunned.alphaCurve);
    blend.colorCurve = join(stunned.colorCurve);
    blend.gridCurve_b = leave(stunned.gridCurve);
    blend.alphaCurve_b = leave(stunned.alphaCurve);
    blend.colorCurve_b = leave(stunned.colorCurve);
    // The keys above are laid out from the present T, so the same T goes along with them.
    gridShadingController->Shade(blend, gridShadingController->T);
}
