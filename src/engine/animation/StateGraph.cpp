/*
 * Finds states and parameters by hash with linear scans, and follows parent links upwards to test
 * containment.
 */
#include "engine/animation/StateGraph.h"

int StateGraph::Layer::Find(int hash) const
{
    // Starting past the root keeps the layer's own name from being found.
    for (int i = kRoot + 1; i < std::ssize(states); ++i)
        if (states[i].nameHash == hash || states[i].pathHash == hash)
            return i;
    return kNone;
}

bool StateGraph::Layer::IsWithin(int state, int machine) const
{
    // A state counts as within itself.
    while (state != kNone && state != machine)
        state = states[state].parent;
    return state != kNone;
}

int StateGraph::FindParameter(int nameHash) const
{
    for (int i = 0; i < std::ssize(parameters); ++i)
        if (parameters[i].nameHash == nameHash)
            return i;
    return kNone;
}
