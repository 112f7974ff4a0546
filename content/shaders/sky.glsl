// A backdrop from _TopColor down through the fog's colour to _BottomColor, with two layers of drifting clouds.
// It is laid out on the screen rather than on a dome, since level cameras look down and would never see a horizon.
//
// The clouds cost most of a screen of sky, and most of the sky has none, so they are drawn apart: with CLOUDS defined,
// this draws one outline for each cell of the clouds' grids, which the vertex stage fits around the cell's cloud or
// shrinks to nothing, blended over the backdrop where the scenery leaves it showing.
#include "lib/frame.glsl"
#ifndef CLOUDS
#include "lib/screen.glsl"
#endif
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

#ifdef CLOUDS
// Where the pixel lies within its cloud, measured in cells for the largest clouds and scaled with the others.
VARYING vec2 vCloud;
// How much of the cloud's colour covers the sky at its thickest.
flat VARYING float vStrength;
#endif

#if defined(CLOUDS) && defined(VERTEX)
// Each cell of a layer's grid is 2.2 wide and 1 high, and each row is sheared along by 0.83 of a cell's height.
const vec2 kCell = vec2(2.2, 1.0);
const float kShear = 0.83;

// Around every pixel that a cloud's shape can touch, with a hundredth to spare, in the cloud's own units: the shape's
// base reaches across the bottom, and its puffs rise from it left of the middle.
const vec2 kOutline[6] = vec2[6](vec2(-0.642, -0.312), vec2(0.642, -0.312), vec2(0.642, 0.014), vec2(0.021, 0.323),
                                 vec2(-0.162, 0.323), vec2(-0.642, -0.094));

// aPosition holds the cell's column and row, counted from the picture's lower left, and its layer, 0 for the small
// far clouds and 1 for the large near ones; aUv.x holds the corner of the outline.
void main()
{
    const float kOffscreen = -2.0;
    bool isNear = aPosition.z > 0.5;
    float cellsHigh = isNear ? 3.2 : 7.0;
    vStrength = _CloudColor.a * (isNear ? 1.0 : 0.4);

    // The middle of the picture in the layer's units, as the backdrop lays it out.
    float aspect = uTargetSize.x / uTargetSize.y;
    vec2 drift = uCameraPosition.xy * 0.006 + vec2(uTime * _CloudSpeed * 0.005, 0.0);
    vec2 middle = uCameraForward.xy * 0.6 + (isNear ? drift + 3.1 : drift * 0.5 + 7.3);

    float row = floor((middle.y - 0.5) * cellsHigh) + aPosition.y;
    float column = floor(((middle.x - aspect * 0.5) * cellsHigh + row * kShear) * (1.0 / kCell.x)) + aPosition.x;
    vec2 cell = vec2(column, row);
    vec3 dice = fract(Hash(cell + cellsHigh) * vec3(1.0, 17.31, 53.77));

    float size = mix(0.65, 1.0, dice.y);
    vec2 centre = (cell + 0.5) * kCell + (dice.zy - 0.5) * vec2(0.6, 0.22);
    // Multisampled, a pixel whose middle a cloud touches is blended only in the samples that the outline covers, so
    // in a small picture the outline grows to keep its pixels' corners too: it is 0.29 from the middle at the least.
    float pixel = cellsHigh / (uTargetSize.y * size);
    vCloud = kOutline[int(aUv.x)] * (1.0 + max(0.75 * pixel - 0.01, 0.0) * (1.0 / 0.29));
    vec2 point = centre + vCloud * vec2(dice.z < 0.5 ? -size : size, size);
    // Every cloud lies within its cell, so its row is the cell's.
    point.x -= row * kShear;
    vec2 place = (point * (1.0 / cellsHigh) - middle) * vec2(2.0 / aspect, 2.0);
    gl_Position = dice.x <= _CloudCover ? vec4(place, 1.0, 1.0) : vec4(kOffscreen, kOffscreen, 1.0, 1.0);
}
#endif

#ifdef FRAGMENT
#ifdef CLOUDS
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

// Three puffs on a rounded base, soft at the edge and darker underneath.
void main()
{
    vec2 p = vCloud;
    float distance = length(vec2(max(abs(p.x) - 0.5, 0.0), p.y + 0.17)) - 0.12;
    distance = Blend(distance, length(p - vec2(-0.05, 0.03)) - 0.27, 0.04);
    distance = Blend(distance, length(p - vec2(0.29, -0.05)) - 0.19, 0.04);
    distance = Blend(distance, length(p - vec2(-0.37, -0.09)) - 0.15, 0.04);

    float cover = Smoothed(0.5 - distance * (1.0 / 0.024));
    float top = Smoothed((p.y + 0.36) * (1.0 / 0.48));
    float alpha = cover * vStrength * mix(0.45, 1.0, top);
    oColor = vec4(_CloudColor.rgb * alpha, alpha);
}
#else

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

void main()
{
    vec3 sky = mix(uFogColor.rgb, _TopColor.rgb, smoothstep(_Horizon - 0.1, 1.1, vUv.y) * _TopColor.a);
    sky = mix(sky, _BottomColor.rgb, smoothstep(_Horizon, -0.15, vUv.y) * _BottomColor.a);

    vec2 point = (vUv - 0.5) * vec2(uTargetSize.x / uTargetSize.y, 1.0);
    point += uCameraForward.xy * 0.6;
#ifdef HAS_Aurora
    vec2 drift = uCameraPosition.xy * 0.006 + vec2(uTime * _CloudSpeed * 0.005, 0.0);
    vec2 across = vec2(point.x + drift.x, vUv.y);
    sky += (Curtain(across, 0.8, 0.0) + Curtain(across * vec2(0.7, 1.0), 0.58, 2.4) * 0.45) * _Aurora;
#endif
#ifdef HAS_Stars
    sky += Star(point) * _Stars * vUv.y;
#endif
    oColor = vec4(sky, 1.0);
}
#endif
#endif
