#pragma once

/// Takes an index round a list of `count` entries, in either direction.
constexpr int WrapIndex(int index, int count)
{
    return (index % count + count) % count;
}
