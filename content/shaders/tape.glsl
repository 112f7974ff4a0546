// A video tape on fast forward: wobbling lines, rolling bands of snow and bleeding colour.
#include "lib/screen.glsl"

uniform float _Intensity = 1;

#ifdef FRAGMENT
float Band(float y)
{
    return smoothstep(0.035, 0.0, abs(fract(y) - 0.5));
}

void main()
{
    float line = floor(vUv.y * 240.0);
    float frame = mod(floor(uTime * 30.0), 512.0);
    float band = max(Band(vUv.y + uTime * 0.45), 0.6 * Band(vUv.y + 0.43 + uTime * 0.31)) * _Intensity;
    float jitter = Hash(vec2(line, frame)) - 0.5;
    vec2 uv = vUv + vec2(jitter * (0.0015 * _Intensity + 0.03 * band), 0.0);

    vec4 color = texture(uPicture, uv);
    color.r = texture(uPicture, uv + vec2(0.003 * _Intensity, 0.0)).r;
    float snow = step(0.72, Hash(vec2(floor(vUv.x * 70.0 + jitter * 9.0), line + frame * 7.0)));
    color.rgb *= 1.0 - 0.07 * _Intensity * mod(line, 2.0);
    oColor = vec4(mix(color.rgb, vec3(color.a), snow * band * 0.6), color.a);
}
#endif
