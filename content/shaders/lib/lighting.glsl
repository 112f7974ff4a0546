// Soft toy lighting: the sun wraps round a shape, shade deepens the hue instead of greying it, and a rim lifts edges.
// A part costs every pixel whether a material uses it or not; most materials do not glow, and a few are matt.
#pragma optional _Gloss
#pragma optional _Glow

uniform vec4 _HColor = vec4(1, 1, 1, 1);
uniform vec4 _SColor = vec4(0.97, 0.96, 1, 1);
uniform float _RampThreshold = 0.6;
uniform float _RampSmooth = 0.75;
uniform vec4 _RimColor = vec4(1, 0.98, 0.92, 0.16);
uniform float _RimMin = 0.55;
uniform float _RimMax = 1;
uniform vec4 _RimDir = vec4(0, 0.6, 0, 0);
uniform float _Gloss = 0.06;
uniform float _Glow = 0;
uniform vec4 _Emission = vec4(0, 0, 0, 1);

#ifdef FRAGMENT
vec3 Lit(vec3 albedo)
{
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 view = normalize(vToCamera);

    float wrapped = dot(normal, uSunDirection.xyz) * 0.5 + 0.5;
    float sun = smoothstep(_RampThreshold - _RampSmooth * 0.5, _RampThreshold + _RampSmooth * 0.5 + 0.001, wrapped);
    vec3 ambient = mix(uAmbientGround.rgb, uAmbientSky.rgb, normal.y * 0.5 + 0.5);
    vec3 light = ambient * mix(_SColor.rgb, vec3(1.0), sun) + uSunColor.rgb * _HColor.rgb * sun;
    vec3 color = albedo * mix(albedo * 0.3 + 0.7, vec3(1.0), sun) * light;

    float facing = max(dot(normal, view), 0.0);
    float side = clamp(0.7 + dot(normal, _RimDir.xyz), 0.0, 1.0);
    color += _RimColor.rgb * (_RimColor.a * side * smoothstep(_RimMin, _RimMax, 1.0 - facing));

#ifdef HAS_Gloss
    float glint = dot(normal, normalize(view + uSunDirection.xyz));
    color += uSunColor.rgb * (2.0 * _Gloss * smoothstep(0.93, 0.995, glint));
#endif

#ifdef HAS_Glow
    color = mix(color, albedo * 1.15, _Glow);
#endif
    return color + _Emission.rgb;
}
#endif
