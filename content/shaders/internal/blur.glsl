#define SCREEN_INPUTS
#include "lib/screen.glsl"
#include "internal/vignette.glsl"

// Nine taps along one direction: this pixel, and on either side a near and a far tap that each fall between two
// pixels. The picture is read unfiltered, as in software the eight pixels under those taps cost less than four
// filtered reads between them; the engine hands each pixel its share.
uniform vec4 _Step = vec4(0, 0, 0, 0);                // one pixel along the blur
uniform vec4 _Taps = vec4(2, 5, 0, 0);                // the nearer pixel of each tap, counted out from this one
uniform vec4 _Weights = vec4(0.316, 0, 0.0705, 0);  // of the near tap's two pixels, then of the far tap's

// How far each of the four pixels on one side lies, and the weights, worked out once for the triangle: read from the
// uniforms, they cost every pixel eight floats and the products.
flat VARYING vec4 vNear;
flat VARYING vec4 vFar;
flat VARYING vec4 vWeights;

#ifdef VERTEX
void main()
{
    PlaceScreen();
    vNear = vec4(_Step.xy * _Taps.x, _Step.xy * (_Taps.x + 1.0));
    vFar = vec4(_Step.xy * _Taps.y, _Step.xy * (_Taps.y + 1.0));
    vWeights = _Weights;
#ifdef VIGNETTE
    PassVignette(vUv);
#endif
}
#else
vec4 Pair(vec2 offset)
{
    return texture(uPicture, vUv + offset) + texture(uPicture, vUv - offset);
}

void main()
{
    oColor = texture(uPicture, vUv) * 0.227 + Pair(vNear.xy) * vWeights.x + Pair(vNear.zw) * vWeights.y +
             Pair(vFar.xy) * vWeights.z + Pair(vFar.zw) * vWeights.w;
#ifdef VIGNETTE
    // Handed to the finishing pass in the alpha, which nothing else reads, at a sixteenth of its pixels: worked out
    // for each of them, the vignette took a fifth of that pass in software.
    oColor.a = Vignette();
#endif
}
#endif
