/*
 * Adds the six local input types to the caller's registry; another type of this group needs its
 * header and an `Add` line here.
 */
#include "controllers/local/RegisterLocalInput.h"

#include "controllers/local/AccelerometerCalculator.h"
#include "controllers/local/GyroRotation.h"
#include "controllers/local/InputManager.h"
#include "controllers/local/InputMap.h"
#include "controllers/local/ShakeDetector.h"

void RegisterLocalInput(Registry& registry)
{
    registry.Add<AccelerometerCalculator>();
    registry.Add<GyroRotation>();
    registry.Add<InputManager>();
    registry.Add<InputMap>();
    registry.Add<MobileAccelerometerShakeDetector>();
    registry.Add<ShakeDetector>();
}
