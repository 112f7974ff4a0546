// Keeps the bright part of the picture, at a quarter of its size.
#include "lib/screen.glsl"

uniform float _Threshold = 0.9;

#ifdef FRAGMENT
vec3 Bright(vec2 offset)
{
    vec3 color = texture(uPicture, vUv + offset / vec2(textureSize(uPicture, 0))).rgb;
    return color * smoothstep(_Threshold - 0.1, _Threshold + 0.1, max(color.r, max(color.g, color.b)));
}

void main()
{
    oColor = vec4((Bright(vec2(-1, -1)) + Bright(vec2(1, 1))) * 0.5, 1.0);
}
#endif
