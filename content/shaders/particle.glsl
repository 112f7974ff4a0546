// Particles and trails. With no texture a particle is a disc, and a trail a ribbon, with a soft edge.
#pragma blend Alpha
#pragma cull None
#include "lib/mesh.glsl"

uniform float _Softness = 0.2;

#ifdef FRAGMENT
void main()
{
    vec4 color = Painted() * _Color;
#ifndef HAS_MainTex
    color.a *= smoothstep(0.0, _Softness + 0.001, 1.0 - length(vUv * 2.0 - 1.0));
#endif
    Output(Fogged(color));
}
#endif
