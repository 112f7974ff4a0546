// Recolouring: pure red, green and blue stand for the three palette colours; white, grey and black stay as they are.
uniform vec4 _FaceColor = vec4(1, 1, 1, 1);
uniform vec4 _MouthColor = vec4(0.35, 0.1, 0.2, 1);
uniform vec4 _DetailColor = vec4(1, 0.5, 0.55, 1);

vec4 Recolored(vec4 mask)
{
    float grey = min(mask.r, min(mask.g, mask.b));
    vec3 share = mask.rgb - grey;
    return vec4(grey + share.r * _FaceColor.rgb + share.g * _MouthColor.rgb + share.b * _DetailColor.rgb, mask.a);
}
