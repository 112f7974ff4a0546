#pragma once

/// Takes an index round a list of `count` entries, in either direction. 0 for an empty list.
constexpr int WrapIndex(int index, int count)
{
    return count > 0 ? (index % count + count) % count : 0;
}
