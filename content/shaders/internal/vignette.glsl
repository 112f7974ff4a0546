// How much of the vignette's colour a point of the picture takes, from 0 to its opacity. Shared by the finishing pass
// and the bloom's last blur, which can hand it over in its alpha.
uniform vec4 _VignetteColor = vec4(0, 0, 0, 0);
uniform vec4 _VignetteFrame = vec4(0.5, 0.5, 1, 1);  // centre, scale
uniform vec4 _VignetteShape = vec4(0, 0, 1, 0);      // scale and start of the shade's ramp, roundness

#ifdef FRAGMENT
float Vignette(vec2 uv)
{
    vec2 away = abs(uv - _VignetteFrame.xy) * _VignetteFrame.zw * 2.0;
    float ramp = clamp(mix(max(away.x, away.y), length(away), _VignetteShape.z) * _VignetteShape.x - _VignetteShape.y,
                       0.0, 1.0);
    return ramp * ramp * (3.0 - 2.0 * ramp) * _VignetteColor.a;
}
#endif
