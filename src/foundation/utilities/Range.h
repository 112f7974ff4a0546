/*
 * Tests a value against a half-open range, so 0 to 5 holds 0 but not 5.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/data/Codecs.h"

/// From `_min` up to, but without, `_max`.
struct Range {
    static void Describe(Fields<Range>& fields)
    {
        fields.Add("_min", &Range::_min);
        fields.Add("_max", &Range::_max);
    }

    bool IsInside(float v) const
    {
        // Equal bounds are logged too; nothing is inside.
        if (_min >= _max)
            Log::Error("Range min is greater than max");
        return _min <= v && v < _max;
    }

    float _min = 0;
    float _max = 0;
};
