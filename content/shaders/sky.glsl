// A backdrop from _TopColor down through the fog's colour to _BottomColor, with two layers of drifting clouds.
// It is laid out on the screen rather than on a dome, since level cameras look down and would never see a horizon.
//
// The clouds cost most of a screen of sky, and most of the sky has none, so they are drawn apart: with CLOUDS defined,
// this draws one outline for each cell of the clouds' grids, which the vertex stage fits around the cell's cloud or
// shrinks to nothing, blended over the backdrop where the scenery leaves it showing.
#include "lib/frame.glsl"
#include "lib/sky.glsl"

#ifdef CLOUDS
// Where the pixel lies within its cloud, measured in cells for the largest clouds and scaled with the others.
VARYING vec2 vCloud;
// How much of the cloud's colour covers the sky at its thickest.
flat VARYING float vStrength;
#endif

#if defined(CLOUDS) && defined(VERTEX)
// Each cell of a layer's grid is 2.2 wide and 1 high, and each row is sheared along by 0.83 of a cell's height.
const vec2 kCell = vec2(2.2, 1.0);
const float kShear = 0.83;

// Around every pixel that a cloud's shape can touch, with a hundredth to spare, in the cloud's own units: the shape's
// base reaches across the bottom, and its puffs rise from it left of the middle.
const vec2 kOutline[6] = vec2[6](vec2(-0.642, -0.312), vec2(0.642, -0.312), vec2(0.642, 0.014), vec2(0.021, 0.323),
                                 vec2(-0.162, 0.323), vec2(-0.642, -0.094));

// aPosition holds the cell's column and row, counted from the picture's lower left, and its layer, 0 for the small
// far clouds and 1 for the large near ones; aUv.x holds the corner of the outline.
void main()
{
    const float kOffscreen = -2.0;
    bool isNear = aPosition.z > 0.5;
    float cellsHigh = isNear ? 3.2 : 7.0;
    vStrength = _CloudColor.a * (isNear ? 1.0 : 0.4);

    // The middle of the picture in the layer's units, as the backdrop lays it out.
    float aspect = uTargetSize.x / uTargetSize.y;
    vec2 drift = SkyDrift();
    vec2 middle = uCameraForward.xy * 0.6 + (isNear ? drift + 3.1 : drift * 0.5 + 7.3);

    float row = floor((middle.y - 0.5) * cellsHigh) + aPosition.y;
    float column = floor(((middle.x - aspect * 0.5) * cellsHigh + row * kShear) * (1.0 / kCell.x)) + aPosition.x;
    vec2 cell = vec2(column, row);
    vec3 dice = fract(Hash(cell + cellsHigh) * vec3(1.0, 17.31, 53.77));

    float size = mix(0.65, 1.0, dice.y);
    vec2 centre = (cell + 0.5) * kCell + (dice.zy - 0.5) * vec2(0.6, 0.22);
    // Multisampled, a pixel whose middle a cloud touches is blended only in the samples that the outline covers, so
    // in a small picture the outline grows to keep its pixels' corners too: it is 0.29 from the middle at the least.
    float pixel = cellsHigh / (uTargetSize.y * size);
    vCloud = kOutline[int(aUv.x)] * (1.0 + max(0.75 * pixel - 0.01, 0.0) * (1.0 / 0.29));
    vec2 point = centre + vCloud * vec2(dice.z < 0.5 ? -size : size, size);
    // Every cloud lies within its cell, so its row is the cell's.
    point.x -= row * kShear;
    vec2 place = (point * (1.0 / cellsHigh) - middle) * vec2(2.0 / aspect, 2.0);
    gl_Position = dice.x <= _CloudCover ? vec4(place, 1.0, 1.0) : vec4(kOffscreen, kOffscreen, 1.0, 1.0);
}
#endif

#ifdef FRAGMENT
#ifdef CLOUDS
void main()
{
    float alpha = CloudShade(vCloud, vStrength);
    oColor = vec4(_CloudColor.rgb * alpha, alpha);
}
#else
void main()
{
    oColor = vec4(Backdrop(SkyPoint(), vSkyDrift), 1.0);
}
#endif
#endif
