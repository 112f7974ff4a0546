// A body that dissolves into squares.
#pragma blend Alpha
#pragma depthWrite true
#pragma order -20
#include "lib/lighting.glsl"
#include "lib/grid.glsl"

#ifdef FRAGMENT
void main()
{
    vec4 albedo = Painted() * _Color;
    Output(Fogged(Dissolved(vec4(Lit(albedo.rgb), albedo.a))));
}
#endif
