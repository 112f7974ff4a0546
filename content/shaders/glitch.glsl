// Shoves horizontal stripes of the picture sideways. Heights, sizes and shoves are fractions of the screen.
#include "lib/screen.glsl"

uniform int arrayLength = 4;
uniform float stripesY[4];
uniform float stripesSize[4];
uniform float stripesDisplacement[4];

#ifdef FRAGMENT
void main()
{
    float shove = 0.0;
    for (int i = 0; i < 4; ++i) {
        if (i < arrayLength && abs(vUv.y - stripesY[i]) < stripesSize[i] * 0.5)
            shove += stripesDisplacement[i];
    }
    vec2 uv = vec2(fract(vUv.x - shove), vUv.y);
    oColor = texture(uPicture, uv);
    oColor.r = texture(uPicture, uv + vec2(shove * 0.08, 0.0)).r;
}
#endif
