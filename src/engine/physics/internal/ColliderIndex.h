#pragma once

#include "engine/math/Vector.h"
#include "engine/physics/internal/LayerMatrix.h"
#include "engine/physics/internal/ShapeTests.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

class Collider;
struct BodyProxy;

/// An active collider as the simulation sees it.
struct ColliderProxy {
    explicit ColliderProxy(Collider& collider) : collider(collider) {}

    ShapeTests::Placed placed() const { return {*shape, object.getWorldTransform()}; }

    // What the pairs and the queries ask of every collider that they meet comes first, so as to lie together.
    Collider& collider;
    /// Orders everything that is reported. It is new at each activation, which is how pairs come to be forgotten.
    std::uint64_t serial = 0;
    BodyProxy* body = nullptr;
    /// The object's, as of the last placing: a change of layer has the collider placed again.
    int layer = 0;
    /// The collider's, as of the last placing: writing its field has it shaped and placed again, and switching it
    /// makes a new proxy.
    bool isTrigger = false;
    /// Whether the collider lets any other through; `Collider::IgnoreContacts` keeps it.
    bool ignoresSome = false;
    bool stale = false;
    btDbvtNode* leaf = nullptr;
    std::unique_ptr<btConvexShape> shape;
    Vec3 scale;
    btCollisionObject object;  // holds the pose, and stands in for the body that scenery lacks
};

/// Knows where every active collider is. Bullet's own broad phase would see a body as one shape on one layer; here each
/// collider stays itself. Changes are noted as they happen and worked in before the next question.
class ColliderIndex {
public:
    /// The earlier activated collider comes first.
    using Pair = std::pair<ColliderProxy*, ColliderProxy*>;
    enum class PairKind { Solid, Trigger };

    explicit ColliderIndex(std::list<BodyProxy>& bodies) : bodies(bodies) {}

    static Vec3 ScaleOf(const Collider& collider);
    static btTransform PoseOf(const Collider& collider);
    static btDbvtVolume RegionOf(const ShapeTests::Placed& shape, const btVector3& travel = {0.0f, 0.0f, 0.0f});
    /// The collider's present serial, or 0 when it is not active.
    static std::uint64_t SerialOf(const Collider& collider);

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Moved(ColliderProxy& proxy);
    void Reshaped(ColliderProxy& proxy);
    /// Some collider may now belong to another body.
    void BodiesChanged() { bodiesStale = true; }
    /// Makes the body's colliders count as newly activated.
    void Renew(const BodyProxy& body);

    void Refresh();
    /// Replaces `found` by the colliders near the region, in serial order.
    void Find(const btDbvtVolume& region, std::vector<ColliderProxy*>& found)
    {
        Find(region, found, [](const ColliderProxy&) { return true; });
    }
    /// The same for those that `keeps`, which are sorted after the rest have gone.
    template <class Keep>
    void Find(const btDbvtVolume& region, std::vector<ColliderProxy*>& found, const Keep& keeps)
    {
        Collect(region, found);
        std::erase_if(found, [&keeps](const ColliderProxy* proxy) { return !keeps(*proxy); });
        SortBySerial(found);
    }
    /// The pairs that are close and able to meet, in serial order. Scenery never pairs with scenery.
    const std::vector<Pair>& FindPairs(PairKind kind);
    bool CanMeet(const ColliderProxy& a, const ColliderProxy& b, PairKind kind) const;

private:
    /// Replaces `found` by the colliders near the region, in the tree's order.
    void Collect(const btDbvtVolume& region, std::vector<ColliderProxy*>& found);
    static void SortBySerial(std::vector<ColliderProxy*>& found);
    void Place(ColliderProxy& proxy);
    void AttachToBodies();

    std::list<BodyProxy>& bodies;
    LayerMatrix layers;
    std::list<ColliderProxy> proxies;
    btDbvt tree;
    std::uint64_t lastSerial = 0;
    std::vector<ColliderProxy*> stale;
    bool bodiesStale = false;

    // Kept between calls so that a step allocates nothing.
    btNodeStack treeStack;
    std::vector<ColliderProxy*> neighbours;
    std::vector<Pair> pairs;
};
