/*
 * Exposes a friction material's one value as a named data field.
 */
#include "engine/physics/FrictionMaterial.h"

void FrictionMaterial::Describe(Fields<FrictionMaterial>& fields)
{
    fields.Add("friction", &FrictionMaterial::friction);
}
