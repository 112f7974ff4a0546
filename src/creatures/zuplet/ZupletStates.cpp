/*
 * Adds the dancing state to the fields inherited from CharacterStates.
 */
#include "creatures/zuplet/ZupletStates.h"

void ZupletStates::Describe(Fields<ZupletStates>& fields)
{
    fields.Inherit<CharacterStates>();
    fields.Add("dancing", &ZupletStates::dancing);
}
