/*
 * Adds AxisTable, which Input::NamedAxis loads, to the given registry.
 */
#include "engine/input/RegisterInput.h"

#include "engine/input/AxisTable.h"

void RegisterInput(Registry& registry)
{
    registry.Add<AxisTable>();
}
