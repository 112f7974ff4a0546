/*
 * Ties the colours and the scatter list to data keys spelled like the members; style data has to
 * use exactly these spellings.
 */
#include "authoring/IslandStyle.h"

#include "engine/data/Fields.h"

void IslandStyle::Describe(Fields<IslandStyle>& fields)
{
    fields.Add("top", &IslandStyle::top);
    fields.Add("topAlt", &IslandStyle::topAlt);
    fields.Add("rim", &IslandStyle::rim);
    fields.Add("earth", &IslandStyle::earth);
    fields.Add("earthDeep", &IslandStyle::earthDeep);
    fields.Add("rock", &IslandStyle::rock);
    fields.Add("rockDeep", &IslandStyle::rockDeep);
    fields.Add("scatter", &IslandStyle::scatter);
}
