#include "lib/screen.glsl"
#include "internal/vignette.glsl"

uniform vec4 _Step = vec4(0, 0, 0, 0);

#ifdef FRAGMENT
void main()
{
    oColor = texture(uPicture, vUv) * 0.227;
    oColor += (texture(uPicture, vUv + _Step.xy * 1.385) + texture(uPicture, vUv - _Step.xy * 1.385)) * 0.316;
    oColor += (texture(uPicture, vUv + _Step.xy * 3.231) + texture(uPicture, vUv - _Step.xy * 3.231)) * 0.0705;
#ifdef VIGNETTE
    // Handed to the finishing pass in the alpha, which nothing else reads, at a sixteenth of its pixels: worked out
    // for each of them, the vignette took a fifth of that pass in software.
    oColor.a = Vignette(vUv);
#endif
}
#endif
