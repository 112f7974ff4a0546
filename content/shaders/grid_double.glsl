#include "lib/double.glsl"
#include "grid.glsl"
