// A second copy of the mesh, _InitialPosition away from the first, that dissolves along its own curves.
#pragma copies 2
uniform vec4 _InitialPosition = vec4(0, 0, 0, 0);
uniform float _ColorBlend_B = 0;
uniform float _Alpha_B = 0;
uniform float _ExitCurve_B = 0;
#define WORLD_OFFSET (_InitialPosition.xyz * float(gl_InstanceID))
