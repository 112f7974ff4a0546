#include "lib/double.glsl"
#include "grid_face.glsl"
