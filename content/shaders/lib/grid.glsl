// Breaks a surface into screen-aligned squares that shrink away, each at its own moment.
uniform sampler2D _GridTex;
uniform vec4 _ToColor = vec4(1, 1, 1, 1);
uniform float _ColorBlend = 0;
uniform float _Alpha = 1;
uniform float _ExitCurve = 0;
uniform float _Timee = 0;
uniform float _LoopTime = 0.5;

#ifdef FRAGMENT
const float kCellsPerTile = 48.0;

vec4 Dissolved(vec4 color, float colorBlend, float alpha, float gone)
{
    vec2 grid = gl_FragCoord.xy / uTargetSize * _GridTex_Tiling.xy * kCellsPerTile;
    float turn = Hash(floor(grid));
    float cellGone = clamp(gone * 1.7 - turn * 0.7, 0.0, 1.0);
    vec2 fromCentre = abs(fract(grid) - 0.5) * 2.0;
    if (cellGone > 0.0 && max(fromCentre.x, fromCentre.y) >= 1.0 - cellGone)
        discard;

    float twinkle = 0.12 * sin(6.2832 * (turn + 2.0 * _Timee / max(_LoopTime, 0.01)));
    return vec4(mix(color.rgb, _ToColor.rgb + twinkle, clamp(colorBlend, 0.0, 1.0)), color.a * clamp(alpha, 0.0, 1.0));
}

vec4 Dissolved(vec4 color)
{
#ifdef WORLD_OFFSET
    if (vCopy == 1)
        return Dissolved(color, _ColorBlend_B, _Alpha_B, _ExitCurve_B);
#endif
    return Dissolved(color, _ColorBlend, _Alpha, _ExitCurve);
}
#endif
