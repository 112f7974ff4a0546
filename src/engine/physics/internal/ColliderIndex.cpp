/*
 * Keeps a proxy and a tree leaf for each active collider, and answers which colliders lie near a
 * region and which pairs may meet. Changes of place, shape or body are only noted; Refresh later
 * rebuilds the bodies' collider lists and places the noted proxies, and Collect runs it before
 * each search. Serials come from one growing counter and give results an order that depends
 * neither on the tree nor on addresses.
 */
#include "engine/physics/internal/ColliderIndex.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/BodyProxy.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace {

/// Contacts are kept across a gap of 2 cm, so the boxes in the tree reach that far.
constexpr float kReach = 0.02f;

struct LeafCollector final : btDbvt::ICollide {
    explicit LeafCollector(std::vector<ColliderProxy*>& found) : found(found) {}

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override
    {
        auto* proxy = static_cast<ColliderProxy*>(leaf->data);
        // Scenery has no body to switch detection off, so it is found regardless.
        if (!proxy->body || proxy->body->detects)
            found.push_back(proxy);
    }

    std::vector<ColliderProxy*>& found;
};

}  // namespace

Vec3 ColliderIndex::ScaleOf(const Collider& collider)
{
    return Abs(collider.object().worldScale());
}

btTransform ColliderIndex::PoseOf(const Collider& collider)
{
    return ToBullet(collider.object().TransformPoint(collider.center()), collider.object().rotation());
}

btDbvtVolume ColliderIndex::RegionOf(const ShapeTests::Placed& shape, const btVector3& travel)
{
    btVector3 min;
    btVector3 max;
    shape.shape.getAabb(shape.pose, min, max);
    btDbvtVolume region = btDbvtVolume::FromMM(min, max);
    // Stretches the box only towards the travel: moving by (3, 0, 0) raises the maximum x by 3 and
    // leaves the minimum.
    region.SignedExpand(travel);
    region.Expand({kReach, kReach, kReach});
    return region;
}

std::uint64_t ColliderIndex::SerialOf(const Collider& collider)
{
    return collider.proxy ? collider.proxy->serial : 0;
}

void ColliderIndex::Add(Collider& collider)
{
    // The tree, the stale list and the bodies point at proxies, which a list never relocates.
    collider.proxy = &proxies.emplace_back(collider);
    // Counts from 1, which leaves 0 free for SerialOf to mean not active.
    collider.proxy->serial = ++lastSerial;
    collider.proxy->isTrigger = collider.isTrigger();
    collider.proxy->ignoresSome = !collider.ignored.empty();
    Moved(*collider.proxy);
    BodiesChanged();
}

void ColliderIndex::Remove(Collider& collider)
{
    ColliderProxy* proxy = std::exchange(collider.proxy, nullptr);
    if (!proxy)
        return;
    if (proxy->leaf)
        tree.remove(proxy->leaf);
    // Has to happen before the proxy is destroyed, or the next Refresh would place a dead one.
    std::erase(stale, proxy);
    proxies.remove_if([proxy](const ColliderProxy& entry) { return &entry == proxy; });
    // The body's list still holds the pointer until the next Refresh rebuilds it.
    BodiesChanged();
}

void ColliderIndex::Moved(ColliderProxy& proxy)
{
    // The flag keeps a proxy from being queued twice, however often it moves between refreshes.
    if (!std::exchange(proxy.stale, true))
        stale.push_back(&proxy);
}

void ColliderIndex::Reshaped(ColliderProxy& proxy)
{
    // With the shape gone, Place builds one even at an unchanged scale; until then placed() has
    // nothing to refer to.
    proxy.shape.reset();
    Moved(proxy);
}

void ColliderIndex::Renew(const BodyProxy& body)
{
    // Brings body.colliders up to date first, so that no removed collider is renumbered and no new
    // one missed.
    Refresh();
    for (ColliderProxy* proxy : body.colliders)
        proxy->serial = ++lastSerial;
}

void ColliderIndex::Refresh()
{
    if (std::exchange(bodiesStale, false))
        AttachToBodies();
    for (ColliderProxy* proxy : stale)
        Place(*proxy);
    stale.clear();
}

void ColliderIndex::Collect(const btDbvtVolume& region, std::vector<ColliderProxy*>& found)
{
    Refresh();
    found.clear();
    LeafCollector collector(found);
    tree.collideTVNoStackAlloc(tree.m_root, region, treeStack, collector);
}

void ColliderIndex::SortBySerial(std::vector<ColliderProxy*>& found)
{
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->serial < b->serial; });
}

const std::vector<ColliderIndex::Pair>& ColliderIndex::FindPairs(PairKind kind)
{
    // Has to come before the loops: a rebuild inside Collect would clear the lists being walked.
    Refresh();
    pairs.clear();
    // Only the colliders of bodies look for others, and a level's scenery has many more, so they are reached through
    // the bodies. In any order, since the pairs are sorted at the end, and each is found once.
    for (BodyProxy& body : bodies) {
        if (!body.detects)
            continue;
        for (ColliderProxy* proxy : body.colliders) {
            if (kind == PairKind::Solid && proxy->isTrigger)
                continue;
            Collect(proxy->leaf->volume, neighbours);
            for (ColliderProxy* other : neighbours) {
                // With serials 5 and 8 on two bodies, only the search from 5 adds the pair.
                // Scenery with serial 3 never searches, so 5 adds it as (3, 5).
                const bool later = other->serial > proxy->serial;
                // Two bodies find each other; one of the two finds is enough.
                if ((later || !other->body) && CanMeet(*proxy, *other, kind))
                    pairs.push_back(later ? Pair(proxy, other) : Pair(other, proxy));
            }
        }
    }
    std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
        return std::pair(a.first->serial, a.second->serial) < std::pair(b.first->serial, b.second->serial);
    });
    return pairs;
}

bool ColliderIndex::CanMeet(const ColliderProxy& a, const ColliderProxy& b, PairKind kind) const
{
    // Also rules out two pieces of scenery, whose bodies are both null, and a collider meeting
    // itself.
    if (a.body == b.body || !layers.Meet(a.layer, b.layer))
        return false;
    if (a.isTrigger || b.isTrigger)
        return kind == PairKind::Trigger;
    // Reached by solids only: a trigger still notices a body joined to its own.
    const bool joined = a.body && b.body && a.body->IsJoinedTo(*b.body);
    return kind == PairKind::Solid && !joined && !(a.ignoresSome && a.collider.IgnoresContacts(b.collider));
}

void ColliderIndex::Place(ColliderProxy& proxy)
{
    proxy.stale = false;
    proxy.layer = proxy.collider.object().layer();
    proxy.isTrigger = proxy.collider.isTrigger();
    const Vec3 scale = ScaleOf(proxy.collider);
    if (!proxy.shape || scale != proxy.scale) {
        proxy.scale = scale;
        proxy.shape = proxy.collider.MakeShape(scale);
        proxy.object.setCollisionShape(proxy.shape.get());
    }
    proxy.object.setWorldTransform(PoseOf(proxy.collider));

    btDbvtVolume region = RegionOf(proxy.placed());
    if (proxy.leaf)
        tree.update(proxy.leaf, region);
    else
        proxy.leaf = tree.insert(region, &proxy);
}

void ColliderIndex::AttachToBodies()
{
    for (BodyProxy& body : bodies)
        body.colliders.clear();
    for (ColliderProxy& proxy : proxies) {
        proxy.body = BodyProxy::Of(proxy.collider.body());
        if (proxy.body)
            proxy.body->colliders.push_back(&proxy);
    }
}
