// Everything that is done to a camera's finished picture, in one pass. The engine defines what is switched on.
#define SCREEN_INPUTS
#include "lib/screen.glsl"
#include "internal/vignette.glsl"

uniform float _Bloom = 0;
uniform vec4 _Grade = vec4(1, 1, 1, 0);  // exposure, contrast, saturation
uniform vec4 _Filter = vec4(1, 1, 1, 1);
uniform float _Fringe = 0;
uniform float _Grain = 0;
// A plain colour laid over the finished picture, premultiplied, as the interface's dimmer would blend it.
uniform vec4 _Over = vec4(0, 0, 0, 0);

// The uniforms as the pixels use them, worked out once for the triangle: in software a pixel pays for every float of
// a uniform that it reads, and this pass read twenty of them.
flat VARYING vec4 vOver;
flat VARYING vec4 vGrade;    // exposure through the filter, for each channel; contrast
flat VARYING vec4 vAmounts;  // saturation, the bloom's strength, the grain's, and where the grain's noise starts
flat VARYING vec3 vVignetteColor;
#ifdef FRINGE
VARYING vec2 vSpread;  // how far out the blue is read, and the red in, which grows linearly out from the middle
flat VARYING ivec2 vLastPixel;
#endif

#ifdef VERTEX
void main()
{
    PlaceScreen();
    vOver = _Over;
    vGrade = vec4(_Grade.x * _Filter.rgb, _Grade.y);
    vAmounts = vec4(_Grade.z, _Bloom, _Grain * 0.3, fract(uTime) * 917.0);
    vVignetteColor = _VignetteColor.rgb;
#ifdef FRINGE
    vSpread = (vUv - 0.5) * _Fringe * 0.02;
    vLastPixel = ivec2(uTargetSize) - 1;
#endif
#if defined(VIGNETTE) && !defined(BLOOM)
    PassVignette(vUv);
#endif
}
#else
uniform sampler2D uBloom;

const vec3 kLuma = vec3(0.299, 0.587, 0.114);

#ifdef FRINGE
vec4 Texel(ivec2 offset)
{
    return texelFetch(uPicture, clamp(ivec2(gl_FragCoord.xy) + offset, ivec2(0), vLastPixel), 0);
}
#else
// The picture is bound unfiltered and clamped at its edges, which in software reads a pixel and those beside it for
// less than fetching each by its place, kept inside the picture by hand: the five reads were a seventh of the pass.
#define Texel(offset) textureOffset(uPicture, vUv, offset)
#endif

// Blurs along an edge, never across it.
vec4 Smoothed()
{
    vec4 centre = Texel(ivec2(0));
#ifdef SMOOTH_EDGES
    // The four pixels beside this one. The edge runs where the brightness changes least: across the two pairs, the
    // changes give its direction. The corners would sharpen that on slants, and cost a fifth of the pass in software.
    vec4 down = Texel(ivec2(0, -1)), up = Texel(ivec2(0, 1)), left = Texel(ivec2(-1, 0)), right = Texel(ivec2(1, 0));
    vec2 along = vec2(dot(down.rgb - up.rgb, kLuma), dot(right.rgb - left.rgb, kLuma));
    float contrast = length(along);
    // The mean of two filtered reads, a little way to either side along the edge, weighed out of these five. A
    // corner that such a read would take in is stood for by the two pixels beside it.
    vec2 reach = clamp(along / (min(abs(along.x), abs(along.y)) * 2.0 + contrast * 0.3) * 0.6, -1.0, 1.0);
    vec2 share = abs(reach);
    float corner = abs(reach.x * reach.y) * 0.25;
    vec4 smoothed = (down + up) * ((1.0 - share.x) * share.y * 0.5 + corner) +
                    (left + right) * ((1.0 - share.y) * share.x * 0.5 + corner) + centre * ((1.0 - share.x) * (1.0 - share.y));
    return contrast > 0.025 ? smoothed : centre;
#endif
    return centre;
}

void main()
{
    vec4 color = Smoothed();
#ifdef FRINGE
    color.r = texture(uPicture, vUv - vSpread).r;
    color.b = texture(uPicture, vUv + vSpread).b;
#endif
#ifdef BLOOM
    // The bloom's last blur worked the vignette out at its size: it changes too slowly across the picture to tell.
    vec4 bloom = texture(uBloom, vUv);
    color.rgb += bloom.rgb * vAmounts.y * (1.0 - color.rgb * 0.85);
    float shade = bloom.a;
#elif defined(VIGNETTE)
    float shade = Vignette();
#else
    // Worked out for each pixel, a shade of nothing cost a fifth of the pass in software.
    float shade = 0.0;
#endif
#ifdef GRADE
    color.rgb = (color.rgb * vGrade.rgb - 0.5 * color.a) * vGrade.w + 0.5 * color.a;
    color.rgb = mix(vec3(dot(color.rgb, kLuma)), color.rgb, vAmounts.x);
#endif
    color.rgb = mix(color.rgb, color.rgb * vVignetteColor, shade);
#ifdef GRAIN
    color.rgb += (Hash(gl_FragCoord.xy + vAmounts.w) - 0.5) * vAmounts.z * color.a;
#endif
    oColor = vOver + color * (1.0 - vOver.a);
}
#endif
