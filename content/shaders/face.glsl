// Faces and props, coloured from a palette. Drawn early among see-through things, so that glass tints them.
#pragma blend Alpha
#pragma depthWrite true
#pragma order -10
#include "lib/lighting.glsl"
#include "lib/palette.glsl"

#ifdef FRAGMENT
void main()
{
    vec4 albedo = Recolored(Painted()) * _Color;
    Output(Fogged(vec4(Lit(albedo.rgb), albedo.a)));
}
#endif
