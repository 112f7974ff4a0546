// The vertex stage of a pass over the whole picture: one triangle that covers it, on the far plane.
#include "lib/frame.glsl"

VARYING vec2 vUv;

#ifdef VERTEX
void PlaceScreen()
{
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
}

// In software a pixel reads each float of a uniform behind a bounds check, so a pass that hands its pixels values
// worked out here, for three vertices, defines SCREEN_INPUTS before this file and writes a main that calls the above.
#ifndef SCREEN_INPUTS
void main()
{
    PlaceScreen();
}
#endif
#else
uniform sampler2D uPicture;
#endif
