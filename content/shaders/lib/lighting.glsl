// Soft toy lighting: the sun wraps round a shape, shade deepens the hue instead of greying it, and a rim lifts edges.
// A part costs every pixel whether a material uses it or not; most materials do not glow, and a few are matt.
// It brings the world's vertex stage with it, so a shader includes this alone, not lib/mesh.glsl before it.
#pragma optional _Gloss
#pragma optional _Glow
#pragma optional _Emission
// Knobs that hardly any material turns: the others get them compiled in, reading nothing at a vertex or a pixel.
#pragma constant _HColor
#pragma constant _RampThreshold
#pragma constant _RampSmooth
#pragma constant _RimMin
#pragma constant _RimMax
#pragma constant _RimDir
#ifdef MESH_VERTEX_STAGE
#error "include lib/lighting.glsl in place of lib/mesh.glsl"
#endif
#define LIGHTING
#include "lib/mesh.glsl"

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
uniform vec4 _Emission = vec4(0, 0, 0, 0);

// Each ramp is a smoothstep between two edges; as a factor and an offset it needs no division at a pixel. The sun's
// runs over the wrapped light, half the normal's cosine to the sun plus a half.
vec4 Ramps()
{
    float sunFrom = _RampThreshold - _RampSmooth * 0.5;
    float sunScale = 1.0 / (_RampThreshold + _RampSmooth * 0.5 + 0.001 - sunFrom);
    float rimScale = 1.0 / (_RimMax - _RimMin);
    return vec4(0.5 * sunScale, (0.5 - sunFrom) * sunScale, -rimScale, (1.0 - _RimMin) * rimScale);
}

// What the lighting takes from the material and the light is the same all over a draw, and so is all that is worked
// out from it alone. The vertices work that out and hand it on flat: this renderer reads a uniform at every pixel,
// at more cost than a flat input, and would repeat the sums on uniforms there too. A vertex reads uniforms at the same
// cost, so what a material leaves out or keeps at its constant default is neither read nor handed on: the pixels take
// that as a constant.
#if defined(HAS_RampThreshold) || defined(HAS_RampSmooth) || defined(HAS_RimMin) || defined(HAS_RimMax)
#define RAMPS_VARY
flat VARYING vec4 vRamps;      // the sun's ramp and the rim's, each as a factor and an offset
#else
#define vRamps Ramps()
#endif
flat VARYING vec3 vToSun;
// The light with no sun, and what the sun adds at its full strength, each for a normal level with the horizon and
// per unit of the normal's height: the sky and the ground light a side as much as it faces them.
flat VARYING vec3 vShadeLight;
flat VARYING vec3 vShadeTilt;
flat VARYING vec3 vSunLift;
flat VARYING vec3 vSunLiftTilt;
flat VARYING vec3 vRimLight;
#ifdef HAS_RimDir
flat VARYING vec3 vRimDir;
#else
#define vRimDir _RimDir.xyz
#endif
#ifdef HAS_Gloss
flat VARYING vec3 vGlint;      // at its brightest
#endif
#ifdef HAS_Glow
flat VARYING float vGlow;
#endif
#ifdef HAS_Emission
flat VARYING vec3 vEmission;
#endif

#ifdef VERTEX
void PassLighting()
{
#ifdef RAMPS_VARY
    vRamps = Ramps();
#endif
    vToSun = uSunDirection.xyz;

    // The ambient light runs from the ground's below to the sky's above; the shaded side takes it tinted, and the sun
    // lifts that tint away as it adds its own colour.
    vec3 ambient = (uAmbientSky.rgb + uAmbientGround.rgb) * 0.5;
    vec3 ambientTilt = (uAmbientSky.rgb - uAmbientGround.rgb) * 0.5;
    vShadeLight = ambient * _SColor.rgb;
    vShadeTilt = ambientTilt * _SColor.rgb;
    vSunLift = ambient * (1.0 - _SColor.rgb) + uSunColor.rgb * _HColor.rgb;
    vSunLiftTilt = ambientTilt * (1.0 - _SColor.rgb);

    vRimLight = _RimColor.rgb * _RimColor.a;
#ifdef HAS_RimDir
    vRimDir = _RimDir.xyz;
#endif
#ifdef HAS_Gloss
    vGlint = uSunColor.rgb * (2.0 * _Gloss);
#endif
#ifdef HAS_Glow
    vGlow = _Glow;
#endif
#ifdef HAS_Emission
    vEmission = _Emission.rgb;
#endif
}
#else
// smoothstep's curve, from a place along the ramp already scaled to 0..1.
float Eased(float along)
{
    float t = clamp(along, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

vec3 Lit(vec3 albedo)
{
    vec3 normal = vNormal * (inversesqrt(dot(vNormal, vNormal)) * (gl_FrontFacing ? 1.0 : -1.0));
    float toCamera = inversesqrt(dot(vToCamera, vToCamera));

    float towardsSun = dot(normal, vToSun);
    float sun = Eased(towardsSun * vRamps.x + vRamps.y);
    vec3 light = vShadeLight + vShadeTilt * normal.y + sun * (vSunLift + vSunLiftTilt * normal.y);
    vec3 color = albedo * mix(albedo * 0.3 + 0.7, vec3(1.0), sun) * light;

    float towardsCamera = dot(normal, vToCamera) * toCamera;
    float side = clamp(0.7 + dot(normal, vRimDir), 0.0, 1.0);
    color += vRimLight * (side * Eased(max(towardsCamera, 0.0) * vRamps.z + vRamps.w));

#ifdef HAS_Gloss
    // The normal's cosine to the half-way between the camera and the sun, both of length 1: that half-way's length
    // squared is 2 plus twice their cosine.
    float halfway = dot(vToCamera, vToSun) * toCamera;
    float glint = (towardsCamera + towardsSun) * inversesqrt(max(2.0 + 2.0 * halfway, 1e-6));
    color += vGlint * Eased((glint - 0.93) * (1.0 / 0.065));
#endif

#ifdef HAS_Glow
    color = mix(color, albedo * 1.15, vGlow);
#endif
#ifdef HAS_Emission
    color += vEmission;
#endif
    return color;
}
#endif
