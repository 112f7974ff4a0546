// The vertex stage of everything in the world. A shader may define WORLD_OFFSET before including this. A lit shader
// includes it through lib/lighting.glsl, whose values its vertex stage then works out and hands on.
#include "lib/frame.glsl"

uniform vec4 _Color = vec4(1, 1, 1, 1);
uniform float _Fog = 1;
uniform sampler2D _MainTex;

VARYING vec3 vNormal;
VARYING vec3 vToCamera;
VARYING vec2 vUv;
VARYING vec4 vColor;
// How far into the fog, before it is clamped: it is linear along a triangle, so the vertices can work it out.
VARYING float vFog;
#ifdef WORLD_OFFSET
flat VARYING int vCopy;
#endif

#ifdef VERTEX
#define MESH_VERTEX_STAGE
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
#ifdef LIGHTING
void PassLighting();  // in lib/lighting.glsl, which includes this file
#endif

void main()
{
    vec4 world = uModel * vec4(aPosition, 1.0);
#ifdef WORLD_OFFSET
    world.xyz += WORLD_OFFSET;
    vCopy = gl_InstanceID;
#endif
    vNormal = mat3(uNormalMatrix) * aNormal;
    vToCamera = uCameraPosition.xyz - world.xyz;
    vUv = aUv;
    vColor = aColor;
    vFog = (dot(world.xyz - uCameraPosition.xyz, uCameraForward.xyz) - uFogRange.x) * uFogRange.y;
    gl_Position = uViewProjection * world;
#ifdef LIGHTING
    PassLighting();
#endif
}
#else
vec4 Painted()
{
#ifdef HAS_MainTex
    return vColor * SAMPLE(_MainTex, vUv);
#else
    return vColor;
#endif
}

vec4 Fogged(vec4 color)
{
    float fog = clamp(vFog, 0.0, 1.0) * _Fog;
#ifdef BLEND_ADDITIVE
    return vec4(color.rgb, color.a * (1.0 - fog));
#else
    return vec4(mix(color.rgb, uFogColor.rgb, fog), color.a);
#endif
}
#endif
