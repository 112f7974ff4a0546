// A face or a prop that dissolves into squares.
#pragma blend Alpha
#pragma depthWrite true
#pragma order -10
#include "lib/lighting.glsl"
#include "lib/palette.glsl"
#include "lib/grid.glsl"

#ifdef FRAGMENT
void main()
{
    vec4 albedo = Recolored(Painted()) * _Color;
    Output(Fogged(Dissolved(vec4(Lit(albedo.rgb), albedo.a))));
}
#endif
