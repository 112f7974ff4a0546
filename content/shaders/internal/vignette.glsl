// How much of the vignette's colour a point of the picture takes, from 0 to its opacity. Shared by the finishing pass
// and the bloom's last blur, which can hand it over in its alpha.
uniform vec4 _VignetteColor = vec4(0, 0, 0, 0);
uniform vec4 _VignetteFrame = vec4(0.5, 0.5, 1, 1);  // centre, scale
uniform vec4 _VignetteShape = vec4(0, 0, 1, 0);      // scale and start of the shade's ramp, roundness

// The point's place from the centre, scaled, which is linear across the picture, so only its size is left to a pixel;
// and the ramp's scale and start, its roundness and the opacity.
VARYING vec2 vVignetteAway;
flat VARYING vec4 vVignetteShape;

#ifdef VERTEX
void PassVignette(vec2 uv)
{
    vVignetteAway = (uv - _VignetteFrame.xy) * _VignetteFrame.zw * 2.0;
    vVignetteShape = vec4(_VignetteShape.xyz, _VignetteColor.a);
}
#else
float Vignette()
{
    vec2 away = abs(vVignetteAway);
    float ramp = clamp(mix(max(away.x, away.y), length(away), vVignetteShape.z) * vVignetteShape.x - vVignetteShape.y,
                       0.0, 1.0);
    return ramp * ramp * (3.0 - 2.0 * ramp) * vVignetteShape.w;
}
#endif
