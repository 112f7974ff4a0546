// The vertex stage of a pass over the whole picture: one triangle that covers it, on the far plane.
#include "lib/frame.glsl"

VARYING vec2 vUv;

#ifdef VERTEX
void main()
{
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
}
#else
uniform sampler2D uPicture;
#endif
