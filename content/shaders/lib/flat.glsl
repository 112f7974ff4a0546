// The vertex stage and the masks of the interface.
#pragma blend Alpha
#pragma cull None
#include "lib/frame.glsl"

uniform vec4 _Color = vec4(1, 1, 1, 1);
uniform sampler2D _MainTex;

VARYING vec2 vUv;  // tiled to the main texture, where the material or the batch gives one
VARYING vec2 vMaskUv;
VARYING vec4 vColor;  // the vertex's colour times the material's

#ifdef VERTEX
#ifdef FLAT_VERTEX
void PassFlat();  // in the shader that defines FLAT_VERTEX, for what it works out at the vertices too
#endif

// The texture's tiling and the material's colour are linear across a triangle, so the vertices apply them: this
// renderer would read them from uniforms at every pixel, at more cost than the pixel's own sums.
void main()
{
#ifdef HAS_MainTex
    vUv = aUv * _MainTex_Tiling.xy + _MainTex_Tiling.zw;
#else
    vUv = aUv;
#endif
    vMaskUv = aNormal.xy;
    vColor = aColor * _Color;
    gl_Position = vec4(aPosition.xy / uTargetSize * 2.0 - 1.0, aPosition.z, 1.0);
#ifdef FLAT_VERTEX
    PassFlat();
#endif
}
#else
uniform sampler2D uMask;

float MaskCoverage()
{
#if defined(MASK_ELLIPSE)
    float radius = length(vMaskUv * 2.0 - 1.0);
    return clamp((1.0 - radius) / max(fwidth(radius), 1e-5), 0.0, 1.0);
#elif defined(MASK_RECTANGLE) || defined(MASK_TEXTURE)
    vec2 inside = clamp(min(vMaskUv, 1.0 - vMaskUv) / max(fwidth(vMaskUv), 1e-5) + 0.5, 0.0, 1.0);
#ifdef MASK_TEXTURE
    inside.x *= texture(uMask, vMaskUv).a;
#endif
    return inside.x * inside.y;
#else
    return 1.0;
#endif
}

vec4 MainTexel()
{
#ifdef HAS_MainTex
    return Straight(texture(_MainTex, vUv));  // tiled at the vertices
#else
    return vec4(1.0);
#endif
}

void OutputTinted(vec4 color)
{
    Output(color * vColor * vec4(1.0, 1.0, 1.0, MaskCoverage()));
}
#endif
