#pragma once

#include "engine/scene/SceneObject.h"

/// Inactive copies of a model, made ahead and reused. It grows by one when all are in use, and never shrinks.
class SceneObjectPool {
public:
    /// A pool of no copies is reported, and stays empty.
    SceneObjectPool(Ref<SceneObject> model, int numObjects, Ref<SceneObject> parent = {});

    /// A copy that is not active in the hierarchy, for the caller to place and activate. Deactivating it returns it.
    Ref<SceneObject> GetItem();
    Ref<SceneObject> AddPooledObject();
    std::vector<Ref<SceneObject>> GetObjects() const { return pooledObjs; }
    void DoToEveryObject(const std::function<void(SceneObject&)>& action) const;
    /// Call it once a frame to take back each copy that has been active for `lifetime` seconds.
    void UpdateTimers(float lifetime);
    /// Destroys the copies.
    void Clear();

private:
    struct SceneObjectPoolExtraAttributes {
        float actualTimerAlive = 0;
        float timerToDie = 0;
    };

    Ref<SceneObject> model;
    Ref<SceneObject> parent;
    std::vector<Ref<SceneObject>> pooledObjs;
    std::vector<SceneObjectPoolExtraAttributes> pooledObjsAttributes;
};
