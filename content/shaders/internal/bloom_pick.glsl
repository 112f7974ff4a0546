// Keeps the bright part of the picture, at a quarter of its size.
#define SCREEN_INPUTS
#include "lib/screen.glsl"

uniform float _Threshold = 0.9;

// The ramp from dark to kept, as a scale and its start times that scale, worked out once for the triangle rather
// than at every pixel.
flat VARYING vec2 vRamp;

#ifdef VERTEX
void main()
{
    PlaceScreen();
    float from = _Threshold - 0.1;
    vRamp = vec2(1.0, from) / (_Threshold + 0.1 - from);
}
#else
vec3 Bright(vec3 color)
{
    float ramp = clamp(max(color.r, max(color.g, color.b)) * vRamp.x - vRamp.y, 0.0, 1.0);
    return color * (ramp * ramp * (3.0 - 2.0 * ramp));
}

void main()
{
    // A whole pixel of the picture to either side on the diagonal, as offsets that the sampler applies: worked out
    // from the picture's size, they cost every pixel a division.
    vec3 before = textureOffset(uPicture, vUv, ivec2(-1)).rgb, after = textureOffset(uPicture, vUv, ivec2(1)).rgb;
    oColor = vec4((Bright(before) + Bright(after)) * 0.5, 1.0);
}
#endif
