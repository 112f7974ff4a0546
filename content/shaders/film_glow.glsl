// A film of a creature over a round glow of light, drawn as one picture: the glow shows where the film is clear.
// In software each see-through layer costs a read and a blend at every pixel, and a filtered picture costs more to
// read than the glow costs to work out.
#define FLAT_VERTEX
#include "lib/flat.glsl"

// Where the film lies on the quad: its coordinates are the quad's times xy, plus zw. The quad's own stay inside it,
// so that the film is read clamped at its edges rather than wrapped round.
uniform vec4 _FilmPlace = vec4(1, 1, 0, 0);
// The glow's middle in the film's coordinates, and one over its radius there.
uniform vec4 _GlowPlace = vec4(0.5, 0.5, 2, 0);
uniform vec4 _GlowColor = vec4(1, 1, 1, 1);

// Where a pixel lies from the glow's middle, in its radii, and the glow's colour at its brightest, premultiplied:
// the vertices work both out, since this renderer would read the uniforms again at every pixel.
VARYING vec2 vFromGlow;
flat VARYING vec4 vGlowColor;

#ifdef VERTEX
void PassFlat()
{
    // vUv becomes the film's coordinates, which the film is read at untiled.
    vUv = aUv * _FilmPlace.xy + _FilmPlace.zw;
    vFromGlow = (vUv - _GlowPlace.xy) * _GlowPlace.z;
    vGlowColor = vec4(_GlowColor.rgb * _GlowColor.a, _GlowColor.a);
}
#else
void main()
{
    // The quad may reach past the film to take in the whole glow: the film is clear there.
    vec2 inside = step(vec2(0.0), vUv) * step(vUv, vec2(1.0));
    vec4 film = texture(_MainTex, vUv) * (inside.x * inside.y);

    // Fully lit in the middle, then falling in three straight steps: to 0.78 at three tenths of the radius, 0.2 at
    // seven tenths and nothing at the edge.
    float r = length(vFromGlow);
    float glow = 1.0 - 0.22 * (1.0 / 0.3) * clamp(r, 0.0, 0.3) - 0.58 * (1.0 / 0.4) * clamp(r - 0.3, 0.0, 0.4) -
                 0.2 * (1.0 / 0.3) * clamp(r - 0.7, 0.0, 0.3);

    // Both are premultiplied: the film over the glow, then the tint over both.
    vec4 color = film + (1.0 - film.a) * glow * vGlowColor;
    color *= vec4(vColor.rgb * vColor.a, vColor.a) * MaskCoverage();
    if (color.a < 0.004)
        discard;
    oColor = color;
}
#endif
