// Tubes and bubbles: clear where seen straight on, solid towards the outline.
#pragma blend Alpha
#include "lib/lighting.glsl"

uniform float _EdgeAlpha = 0.6;

#ifdef FRAGMENT
void main()
{
    vec4 albedo = Painted() * _Color;
    float edge = 1.0 - abs(dot(normalize(vNormal), normalize(vToCamera)));
    float alpha = min(albedo.a + _EdgeAlpha * edge * edge * min(albedo.a * 8.0, 1.0), 1.0);
    Output(Fogged(vec4(Lit(albedo.rgb), alpha)));
}
#endif
