// Darkens whatever solid surface lies inside a squat upright prism around a disc, found again from the depth of the
// picture.
#pragma blend Alpha
#pragma cull Front
#pragma depthTest false
#include "lib/frame.glsl"

flat VARYING vec3 vCentre;
flat VARYING vec2 vReach;  // radius, and how far up and down
flat VARYING vec4 vColor;

#ifdef VERTEX
void main()
{
    vCentre = aNormal;
    vReach = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#else
uniform sampler2D uDepth;
uniform mat4 uClipToWorld;

void main()
{
    float depth = texelFetch(uDepth, ivec2(gl_FragCoord.xy), 0).r;
    vec4 world = uClipToWorld * vec4(vec3(gl_FragCoord.xy / uTargetSize, depth) * 2.0 - 1.0, 1.0);
    world.xyz /= world.w;
    vec3 offset = world.xyz - vCentre;
    float disc = smoothstep(1.0, 0.45, length(offset.xz) / vReach.x);
    float level = smoothstep(1.0, 0.3, abs(offset.y) / vReach.y);
    float fog = clamp((dot(world.xyz - uCameraPosition.xyz, uCameraForward.xyz) - uFogRange.x) * uFogRange.y, 0.0, 1.0);
    Output(vec4(vColor.rgb, vColor.a * disc * level * (1.0 - fog)));
}
#endif
