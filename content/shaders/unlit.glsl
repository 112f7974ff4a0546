#include "lib/mesh.glsl"

#ifdef FRAGMENT
void main()
{
    Output(Fogged(Painted() * _Color));
}
#endif
