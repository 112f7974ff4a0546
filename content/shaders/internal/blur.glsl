#include "lib/screen.glsl"

uniform vec4 _Step = vec4(0, 0, 0, 0);

#ifdef FRAGMENT
void main()
{
    oColor = texture(uPicture, vUv) * 0.227;
    oColor += (texture(uPicture, vUv + _Step.xy * 1.385) + texture(uPicture, vUv - _Step.xy * 1.385)) * 0.316;
    oColor += (texture(uPicture, vUv + _Step.xy * 3.231) + texture(uPicture, vUv - _Step.xy * 3.231)) * 0.0705;
}
#endif
