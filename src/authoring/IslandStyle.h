#pragma once

#include "engine/data/Asset.h"
#include "engine/data/DataNode.h"
#include "engine/math/Color.h"

/// The colours of a world's islands, from the top down, and what grows on them.
class IslandStyle final : public Asset {
public:
    static void Describe(Fields<IslandStyle>& fields);

    Color top, topAlt;  // in turn, like a chessboard
    Color rim;
    Color earth, earthDeep;
    Color rock, rockDeep;
    /// A list of objects, each with `every`: there is one of it to that many tiles.
    DataNode scatter;
};
