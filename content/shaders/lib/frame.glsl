// What the engine tells every shader about the camera and the light. Mirrors FrameUniforms in the engine.
layout(std140) uniform Frame {
    mat4 uViewProjection;
    vec4 uCameraPosition;
    vec4 uCameraForward;
    vec4 uSunDirection;  // towards the sun
    vec4 uSunColor;
    vec4 uAmbientSky;
    vec4 uAmbientGround;
    vec4 uFogColor;
    vec2 uFogRange;  // start, 1 / length (0 with no fog)
    vec2 uTargetSize;
    float uTime;
};

float Hash(vec2 p)
{
    vec3 q = fract(p.xyx * vec3(0.1031, 0.1173, 0.0973));
    q += dot(q, q.yzx + 31.7);
    return fract((q.x + q.y) * q.z);
}

// Textures are stored with premultiplied alpha; shaders think in straight alpha.
vec4 Straight(vec4 texel)
{
    return vec4(texel.rgb / max(texel.a, 0.001), texel.a);
}

#define SAMPLE(name, uv) Straight(texture(name, (uv) * name##_Tiling.xy + name##_Tiling.zw))

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
#define VARYING out
#else
out vec4 oColor;
#define VARYING in

// Writes a straight-alpha colour the way the material's blend mode wants it.
void Output(vec4 color)
{
#if defined(BLEND_OPAQUE)
    oColor = vec4(color.rgb, 1.0);
#elif defined(BLEND_CUTOUT)
    if (color.a < 0.5)
        discard;
    oColor = vec4(color.rgb, 1.0);
#elif defined(BLEND_ADDITIVE)
    oColor = vec4(color.rgb * color.a, 0.0);
#else
    if (color.a < 0.004)
        discard;
    oColor = vec4(min(color.rgb, 1.0) * color.a, color.a);
#endif
}
#endif
