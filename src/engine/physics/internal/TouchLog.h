#pragma once

#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/ColliderIndex.h"

#include <cstdint>
#include <vector>

/// Turns "these pairs touch in this step" into the enter, stay and exit hooks.
class TouchLog {
public:
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    static Key KeyOf(const ColliderIndex::Pair& pair) { return {pair.first->serial, pair.second->serial}; }

    explicit TouchLog(ColliderIndex::PairKind kind) : kind(kind) {}

    bool WasTouching(const ColliderIndex::Pair& pair) const;
    /// Pairs are recorded in serial order. The normal points towards the first collider.
    void Record(const ColliderIndex::Pair& pair, Vec3 point = {}, Vec3 normal = {});
    /// Records a pair that was touching as it was.
    void Repeat(const ColliderIndex::Pair& pair);
    /// Ends the step: exits come first, so that whoever crosses from one volume into the next is never in both.
    void Report();

private:
    enum class Phase { Enter, Stay, Exit };

    struct Touch {
        Key key;
        Ref<Collider> first;
        Ref<Collider> second;
        Vec3 point;
        Vec3 normal;

        /// Neither collider has been switched off since.
        bool isCurrent() const;
    };

    static const Touch* Find(const std::vector<Touch>& touches, const Key& key);
    void Tell(const Touch& touch, Phase phase) const;
    void Tell(Component& listener, const Contact& contact, Phase phase) const;

    ColliderIndex::PairKind kind;
    std::vector<Touch> before;
    std::vector<Touch> now;
};
