// What the sky's backdrop and its clouds are made of, shared by the sky's two programs (and by a test's reference,
// which shades the clouds over the whole picture at once).
#pragma optional _Stars
#pragma optional _Aurora

uniform vec4 _TopColor = vec4(0.42, 0.7, 0.96, 1);
uniform vec4 _BottomColor = vec4(1, 0.89, 0.86, 0.75);
uniform float _Horizon = 0.42;
uniform vec4 _CloudColor = vec4(1, 1, 1, 0.85);
uniform float _CloudCover = 0.5;
uniform float _CloudSpeed = 1;
uniform float _Stars = 0;
uniform float _Aurora = 0;

// How far the clouds and the aurora have moved, with the camera and with time.
vec2 SkyDrift()
{
    return uCameraPosition.xy * 0.006 + vec2(uTime * _CloudSpeed * 0.005, 0.0);
}

#ifndef CLOUDS
// The backdrop is a pass over the whole picture, whose pixels would read each float of a uniform behind a bounds check:
// what they need is worked out at the triangle's three corners instead. The place on the sky and how far up each
// ramp has come are linear across the picture, so they are handed on as such; the colours are the same everywhere.
#define SCREEN_INPUTS
#include "lib/screen.glsl"

VARYING vec2 vSkyPoint;
VARYING vec2 vSkyRamps;  // how far along the top's ramp and the bottom's, unclamped
flat VARYING vec4 vTopColor;
flat VARYING vec4 vBottomColor;
flat VARYING vec3 vFogColor;
flat VARYING vec2 vSkyDrift;

#ifdef VERTEX
void main()
{
    PlaceScreen();
    vSkyPoint = (vUv - 0.5) * vec2(uTargetSize.x / uTargetSize.y, 1.0) + uCameraForward.xy * 0.6;
    // The top's colour comes in from a tenth under the horizon up to past the top, the bottom's from the horizon down.
    float topFrom = _Horizon - 0.1;
    vSkyRamps = vec2((vUv.y - topFrom) / (1.1 - topFrom), (vUv.y - _Horizon) / (-0.15 - _Horizon));
    vTopColor = _TopColor;
    vBottomColor = _BottomColor;
    vFogColor = uFogColor.rgb;
    vSkyDrift = SkyDrift();
}
#endif
#endif

#ifdef FRAGMENT
// The software renderer divides for every pixel, even by a constant, so the divisors below are factors: a constant's
// inverse is worked out as the shader compiles. The clouds' divisions took a tenth of the sky's time.
float Blend(float a, float b, float reach)
{
    float overlap = max(reach - abs(a - b), 0.0) * (1.0 / reach);
    return min(a, b) - overlap * overlap * reach * 0.25;
}

// smoothstep's curve, for a value already scaled so that its edges are 0 and 1.
float Smoothed(float t)
{
    t = clamp(t, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// How much of a cloud's colour covers the sky at `p`, in the cloud's own units, where `strength` is how much covers it
// at its thickest: three puffs on a rounded base, soft at the edge and darker underneath.
float CloudShade(vec2 p, float strength)
{
    float distance = length(vec2(max(abs(p.x) - 0.5, 0.0), p.y + 0.17)) - 0.12;
    distance = Blend(distance, length(p - vec2(-0.05, 0.03)) - 0.27, 0.04);
    distance = Blend(distance, length(p - vec2(0.29, -0.05)) - 0.19, 0.04);
    distance = Blend(distance, length(p - vec2(-0.37, -0.09)) - 0.15, 0.04);

    float cover = Smoothed(0.5 - distance * (1.0 / 0.024));
    float top = Smoothed((p.y + 0.36) * (1.0 / 0.48));
    return cover * strength * mix(0.45, 1.0, top);
}

#ifdef HAS_Stars
float Star(vec2 point)
{
    vec2 cell = floor(point * 22.0);
    vec3 dice = fract(Hash(cell) * vec3(1.0, 17.31, 53.77));
    float radius = length(fract(point * 22.0) - 0.2 - dice.yz * 0.6);
    float twinkle = abs(fract(uTime * 0.2 + dice.y) * 2.0 - 1.0);
    return step(dice.x, 0.3) * smoothstep(0.04 + 0.04 * dice.z, 0.01, radius) * (0.4 + 0.6 * twinkle);
}
#endif

#ifdef HAS_Aurora
// A curtain of light that hangs from a slow wave: green at its hem, fading upwards through violet.
vec3 Curtain(vec2 point, float height, float phase)
{
    float time = uTime * 0.12 + phase;
    float above = point.y - height - 0.07 * sin(point.x * 3.1 + time) - 0.03 * sin(point.x * 7.3 - time * 1.7);
    float folds = 0.8 + 0.2 * sin(point.x * 46.0 + 4.0 * sin(point.x * 9.0 + time * 2.0));
    float glow = smoothstep(-0.025, 0.015, above) * smoothstep(0.26 * folds, 0.0, above);
    return mix(vec3(0.1, 0.62, 0.3), vec3(0.45, 0.12, 0.5), smoothstep(0.02, 0.18, above)) * glow * folds;
}
#endif

#ifndef CLOUDS
// Where the pixel lies on the sky, in heights of the picture from its middle, turned with the camera.
vec2 SkyPoint()
{
    return vSkyPoint;
}

// The gradient, with the stars and the aurora where the look has them.
vec3 Backdrop(vec2 point, vec2 drift)
{
    vec3 sky = mix(vFogColor, vTopColor.rgb, Smoothed(vSkyRamps.x) * vTopColor.a);
    sky = mix(sky, vBottomColor.rgb, Smoothed(vSkyRamps.y) * vBottomColor.a);
#ifdef HAS_Aurora
    vec2 across = vec2(point.x + drift.x, vUv.y);
    sky += (Curtain(across, 0.8, 0.0) + Curtain(across * vec2(0.7, 1.0), 0.58, 2.4) * 0.45) * _Aurora;
#endif
#ifdef HAS_Stars
    sky += Star(point) * _Stars * vUv.y;
#endif
    return sky;
}
#endif
#endif
