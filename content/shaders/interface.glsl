#include "lib/flat.glsl"

#ifdef FRAGMENT
void main()
{
    OutputTinted(MainTexel());
}
#endif
