// A creature's face in the interface. "_MainTex" is tiled to one frame of its atlas; "_MaskTex" gives the outline.
#define FLAT_VERTEX
#include "lib/flat.glsl"
#include "lib/palette.glsl"

uniform sampler2D _MaskTex;
uniform vec4 _AdditiveColor = vec4(0, 0, 0, 0);

// The outline's own tiling and the added colour, from the vertices, which read the uniforms once each.
#ifdef HAS_MaskTex
VARYING vec2 vMaskTexUv;
#endif
flat VARYING vec3 vAdditive;

#ifdef VERTEX
void PassFlat()
{
#ifdef HAS_MaskTex
    vMaskTexUv = aUv * _MaskTex_Tiling.xy + _MaskTex_Tiling.zw;
#endif
    vAdditive = _AdditiveColor.rgb;
}
#else
void main()
{
    vec4 color = Recolored(MainTexel());
    color.rgb += vAdditive;
#ifdef HAS_MaskTex
    color.a *= Straight(texture(_MaskTex, vMaskTexUv)).a;
#endif
    OutputTinted(color);
}
#endif
