#pragma once

#include "engine/data/Asset.h"

/// How much a collider's surface grips. Of two surfaces in contact, the more slippery one decides.
class FrictionMaterial final : public Asset {
public:
    /// What a collider without a material has.
    static constexpr float kDefaultFriction = 0.6f;

    static void Describe(Fields<FrictionMaterial>& fields);

    float friction = kDefaultFriction;
};
