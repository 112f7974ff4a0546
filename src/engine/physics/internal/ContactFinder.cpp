/*
 * Holds Bullet's contact data for each pair of solid colliders that are close, and turns it into
 * logged touches. Update matches the entries to the index's present pairs, has Bullet find
 * contacts where a dynamic body takes part, and sets aside entries whose pair has gone. Record
 * then reads the same entries; it looks at impulses too, so the solver has to run between the two.
 * Entries and their contact points live on from step to step.
 */
#include "engine/physics/internal/ContactFinder.h"

#include "engine/physics/internal/BodyProxy.h"
#include "engine/physics/internal/BulletMath.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>

namespace {

// A touch begins closer than it ends, so that a creature jiggling on a floor does not keep entering and leaving it.
constexpr float kBeginGap = 0.002f;
// At a gap of 1 cm a touch goes on, but a new one does not begin.
constexpr float kEndGap = 0.02f;

bool IsDynamic(const ColliderProxy& proxy)
{
    return proxy.body && proxy.body->isDynamic();
}

std::uint64_t BodySerial(const ColliderProxy& proxy)
{
    return proxy.body ? proxy.body->serial : 0;
}

// Contacts act on the body that a collider belongs to, so all colliders of one body share its mass
// and velocity.
const btCollisionObject* SolverObject(const ColliderProxy& proxy)
{
    return proxy.body ? &proxy.body->solverBody : &proxy.object;
}

}  // namespace

// The dispatcher allots the memory, so the algorithm is destroyed in place and its memory handed
// back rather than deleted.
void ContactFinder::AlgorithmDeleter::operator()(btCollisionAlgorithm* algorithm) const
{
    algorithm->~btCollisionAlgorithm();
    dispatcher->freeCollisionAlgorithm(algorithm);
}

void ContactFinder::Update(ColliderIndex& index)
{
    for (const ColliderIndex::Pair& pair : index.FindPairs(ColliderIndex::PairKind::Solid)) {
        const TouchLog::Key key = TouchLog::KeyOf(pair);
        auto found = entries.find(key);
        if (found == entries.end())
            found = Insert(key);
        Entry& entry = found->second;
        entry.pair = pair;
        entry.seen = true;

        const bool solved = IsDynamic(*pair.first) || IsDynamic(*pair.second);
        const std::pair bodies(BodySerial(*pair.first), BodySerial(*pair.second));
        // The manifold points at the solver's objects, so it must not outlive a change of body.
        // The exchange stands first so that the serials are noted even when nothing is solved.
        if (std::exchange(entry.bodies, bodies) != bodies || !solved)
            entry.algorithm.reset();
        if (solved)
            Collide(entry);
    }
    for (auto entry = entries.begin(); entry != entries.end();) {
        if (std::exchange(entry->second.seen, false)) {
            ++entry;
            continue;
        }
        const auto next = std::next(entry);
        Entries::node_type parted = entries.extract(entry);
        // What Bullet keeps for the pair goes now, as it did when the entry was erased.
        parted.mapped() = {};
        spareEntries.push_back(std::move(parted));
        entry = next;
    }
}

// The key must not be in the map yet. A spare node's key can be changed only while the node is
// outside the map.
ContactFinder::Entries::iterator ContactFinder::Insert(const TouchLog::Key& key)
{
    if (spareEntries.empty())
        return entries.try_emplace(key).first;
    Entries::node_type node = std::move(spareEntries.back());
    spareEntries.pop_back();
    node.key() = key;
    return entries.insert(std::move(node)).position;
}

void ContactFinder::Collide(Entry& entry)
{
    const ColliderProxy& a = *entry.pair.first;
    const ColliderProxy& b = *entry.pair.second;
    const btCollisionObjectWrapper shapeA(nullptr, a.shape.get(), SolverObject(a), a.object.getWorldTransform(), -1,
                                          -1);
    const btCollisionObjectWrapper shapeB(nullptr, b.shape.get(), SolverObject(b), b.object.getWorldTransform(), -1,
                                          -1);
    if (!entry.algorithm) {
        btDispatcher* dispatcher = world.getDispatcher();
        entry.algorithm = {dispatcher->findAlgorithm(&shapeA, &shapeB, nullptr, BT_CONTACT_POINT_ALGORITHMS),
                           AlgorithmDeleter{dispatcher}};
    }
    btManifoldResult result(&shapeA, &shapeB);
    entry.algorithm->processCollision(&shapeA, &shapeB, world.getDispatchInfo(), &result);

    // Bullet has filled in friction from the solver's objects, which know nothing of single
    // colliders. The lower value wins: 0.2 on 0.6 gives 0.2.
    const float friction = std::min(a.collider.friction(), b.collider.friction());
    const btManifoldArray& found = ManifoldsOf(entry);
    for (int m = 0; m < found.size(); ++m)
        for (int p = 0; p < found[m]->getNumContacts(); ++p)
            found[m]->getContactPoint(p).m_combinedFriction = friction;
}

void ContactFinder::Record(TouchLog& log)
{
    for (const auto& [key, entry] : entries) {
        const bool wasTouching = log.WasTouching(entry.pair);
        if (!entry.algorithm) {
            // Nothing begins between things that cannot move, but going kinematic does not end a touch either.
            if (wasTouching &&
                ShapeTests::Separation(entry.pair.first->placed(), entry.pair.second->placed()) < kEndGap) {
                log.Repeat(entry.pair);
            }
            continue;
        }
        const btManifoldArray& found = ManifoldsOf(entry);
        if (found.size() == 0)
            continue;
        const btPersistentManifold& manifold = *found[0];
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // The distance dates from before the solver ran, so a fast body stopped at a gap of 1
            // cm shows only by its impulse.
            if (point.getDistance() < (wasTouching ? kEndGap : kBeginGap) || point.getAppliedImpulse() > 0.0f) {
                // Bullet may hold the two in swapped order; the sign makes the normal point from
                // the pair's second collider to its first.
                const float side = manifold.getBody0() == SolverObject(*entry.pair.first) ? 1.0f : -1.0f;
                log.Record(entry.pair, FromBullet(point.getPositionWorldOnB()),
                           FromBullet(point.m_normalWorldOnB * side));
                break;
            }
        }
    }
}

const btManifoldArray& ContactFinder::ManifoldsOf(const Entry& entry)
{
    // Bullet appends to the array, so it is emptied first. The result is shared and lasts until
    // the next call.
    manifolds.resize(0);
    entry.algorithm->getAllContactManifolds(manifolds);
    return manifolds;
}
