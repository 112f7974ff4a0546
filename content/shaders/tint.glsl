// A sheet of colour in front of the camera.
#pragma blend Alpha
#pragma cull None
#include "lib/mesh.glsl"

uniform vec4 _TintColor = vec4(0, 0, 0, 0.5);

#ifdef FRAGMENT
void main()
{
    Output(Painted() * _Color * _TintColor);
}
#endif
