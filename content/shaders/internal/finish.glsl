// Everything that is done to a camera's finished picture, in one pass. The engine defines what is switched on.
#include "lib/screen.glsl"
#include "internal/vignette.glsl"

uniform float _Bloom = 0;
uniform vec4 _Grade = vec4(1, 1, 1, 0);  // exposure, contrast, saturation
uniform vec4 _Filter = vec4(1, 1, 1, 1);
uniform float _Fringe = 0;
uniform float _Grain = 0;
// A plain colour laid over the finished picture, premultiplied, as the interface's dimmer would blend it.
uniform vec4 _Over = vec4(0, 0, 0, 0);

#ifdef FRAGMENT
uniform sampler2D uBloom;

const vec3 kLuma = vec3(0.299, 0.587, 0.114);

#ifdef FRINGE
vec4 Texel(ivec2 offset)
{
    return texelFetch(uPicture, clamp(ivec2(gl_FragCoord.xy) + offset, ivec2(0), ivec2(uTargetSize) - 1), 0);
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
    vec2 spread = (vUv - 0.5) * _Fringe * 0.02;
    color.r = texture(uPicture, vUv - spread).r;
    color.b = texture(uPicture, vUv + spread).b;
#endif
#ifdef BLOOM
    // The bloom's last blur worked the vignette out at its size: it changes too slowly across the picture to tell.
    vec4 bloom = texture(uBloom, vUv);
    color.rgb += bloom.rgb * _Bloom * (1.0 - color.rgb * 0.85);
    float shade = bloom.a;
#elif defined(VIGNETTE)
    float shade = Vignette(vUv);
#else
    // Worked out for each pixel, a shade of nothing cost a fifth of the pass in software.
    float shade = 0.0;
#endif
#ifdef GRADE
    color.rgb = (color.rgb * _Grade.x * _Filter.rgb - 0.5 * color.a) * _Grade.y + 0.5 * color.a;
    color.rgb = mix(vec3(dot(color.rgb, kLuma)), color.rgb, _Grade.z);
#endif
    color.rgb = mix(color.rgb, color.rgb * _VignetteColor.rgb, shade);
#ifdef GRAIN
    color.rgb += (Hash(gl_FragCoord.xy + fract(uTime) * 917.0) - 0.5) * _Grain * 0.3 * color.a;
#endif
    oColor = _Over + color * (1.0 - _Over.a);
}
#endif
