#pragma once

#include "engine/physics/internal/TouchLog.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>

#include <map>
#include <vector>

class btCollisionWorld;

/// Gives Bullet's solver its contact points, collider by collider.
class ContactFinder {
public:
    explicit ContactFinder(btCollisionWorld& world) : world(world) {}

    /// Before the solver runs: brings the contact points of every close solid pair up to date.
    void Update(ColliderIndex& index);
    /// After it has run: notes which of the pairs really touch.
    void Record(TouchLog& log);

private:
    struct AlgorithmDeleter {
        btDispatcher* dispatcher;
        void operator()(btCollisionAlgorithm* algorithm) const;
    };

    /// What Bullet remembers about a pair from step to step.
    struct Entry {
        ColliderIndex::Pair pair;
        std::pair<std::uint64_t, std::uint64_t> bodies;
        std::unique_ptr<btCollisionAlgorithm, AlgorithmDeleter> algorithm;
        bool seen = false;
    };

    using Entries = std::map<TouchLog::Key, Entry>;

    Entries::iterator Insert(const TouchLog::Key& key);
    void Collide(Entry& entry);
    const btManifoldArray& ManifoldsOf(const Entry& entry);

    btCollisionWorld& world;
    Entries entries;
    /// The nodes of pairs that have parted, for the next pairs to come close: pairs come and go in every level.
    std::vector<Entries::node_type> spareEntries;
    btManifoldArray manifolds;
};
