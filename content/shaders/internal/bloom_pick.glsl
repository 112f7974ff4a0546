// Keeps the bright part of the picture, at a quarter of its size.
#include "lib/screen.glsl"

uniform float _Threshold = 0.9;

#ifdef FRAGMENT
vec3 Bright(vec3 color)
{
    return color * smoothstep(_Threshold - 0.1, _Threshold + 0.1, max(color.r, max(color.g, color.b)));
}

void main()
{
    // A whole pixel of the picture to either side on the diagonal, as offsets that the sampler applies: worked out
    // from the picture's size, they cost every pixel a division.
    vec3 before = textureOffset(uPicture, vUv, ivec2(-1)).rgb, after = textureOffset(uPicture, vUv, ivec2(1)).rgb;
    oColor = vec4((Bright(before) + Bright(after)) * 0.5, 1.0);
}
#endif
