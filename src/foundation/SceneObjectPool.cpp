/*
 * Keeps copies of one model, inactive while free and active while in use, so that objects are used
 * again before new ones are made. `GetItem` hands out a copy that is still inactive; the caller
 * must activate it, or the next call may give the same one. A copy goes back by being deactivated,
 * by its user or by `UpdateTimers` when its time is up.
 */
#include "foundation/SceneObjectPool.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

SceneObjectPool::SceneObjectPool(Ref<SceneObject> model, int numObjects, Ref<SceneObject> parent)
    : model(model), parent(parent)
{
    // Zero or less is only logged; the pool is then empty, and `GetItem` gives null.
    if (numObjects <= 0)
        Log::Error("SceneObjectPool: cannot create a pool of {} obj.", numObjects);
    for (int i = 0; i < numObjects; ++i)
        AddPooledObject();
}

Ref<SceneObject> SceneObjectPool::AddPooledObject()
{
    const Ref<SceneObject> copy = Instantiate(model);
    copy->SetActive(false);
    if (parent)
        copy->SetParent(parent);
    pooledObjs.push_back(copy);
    return copy;
}

Ref<SceneObject> SceneObjectPool::GetItem()
{
    for (const Ref<SceneObject>& copy : pooledObjs)
        if (!copy)
            Log::Error("{} pooled obj has been destroyed", model->name());
        else if (!copy->activeInHierarchy())
            return copy;
    // With all copies in use, the pool grows by one.
    return pooledObjs.empty() ? nullptr : AddPooledObject();
}

void SceneObjectPool::DoToEveryObject(const std::function<void(SceneObject&)>& action) const
{
    for (const Ref<SceneObject>& copy : GetObjects())
        if (copy)
            action(*copy);
}

void SceneObjectPool::UpdateTimers(float lifetime)
{
    // `lifetime` is taken over only when the number of copies has changed; otherwise the stored
    // one goes on.
    if (pooledObjsAttributes.size() != pooledObjs.size())
        pooledObjsAttributes.assign(pooledObjs.size(), {0, lifetime});

    for (std::size_t i = 0; i < pooledObjsAttributes.size(); ++i) {
        if (!pooledObjs[i] || !pooledObjs[i]->activeSelf())
            continue;
        auto& timers = pooledObjsAttributes[i];
        timers.actualTimerAlive += Time::delta();
        if (timers.actualTimerAlive >= timers.timerToDie) {
            timers.actualTimerAlive = 0;
            pooledObjs[i]->SetActive(false);
        }
    }
}

void SceneObjectPool::Clear()
{
    for (const Ref<SceneObject>& copy : pooledObjs)
        Destroy(copy);
    pooledObjs.clear();
    model = nullptr;
}
