#pragma depthTest false
#include "lib/screen.glsl"

#ifdef FRAGMENT
void main()
{
    oColor = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0);
}
#endif
