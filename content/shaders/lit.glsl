// Scenery, traps and bodies. "_mask" lays a pattern over the colour, such as a belt's arrows.
#include "lib/lighting.glsl"

uniform sampler2D _mask;
uniform vec4 _MaskColor = vec4(1, 1, 1, 0.6);

#ifdef FRAGMENT
void main()
{
    vec4 albedo = Painted() * _Color;
#ifdef HAS_mask
    vec4 pattern = SAMPLE(_mask, vUv) * _MaskColor;
    albedo.rgb = mix(albedo.rgb, pattern.rgb, pattern.a);
#endif
    Output(Fogged(vec4(Lit(albedo.rgb), albedo.a)));
}
#endif
