// A creature's face in the interface. "_MainTex" is tiled to one frame of its atlas; "_MaskTex" gives the outline.
#include "lib/flat.glsl"
#include "lib/palette.glsl"

uniform sampler2D _MaskTex;
uniform vec4 _AdditiveColor = vec4(0, 0, 0, 0);

#ifdef FRAGMENT
void main()
{
    vec4 color = Recolored(MainTexel());
    color.rgb += _AdditiveColor.rgb;
#ifdef HAS_MaskTex
    color.a *= SAMPLE(_MaskTex, vUv).a;
#endif
    OutputTinted(color);
}
#endif
