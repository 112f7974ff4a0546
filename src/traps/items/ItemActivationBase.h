#pragma once

#include "engine/scene/Component.h"

class ZupletItem;
class ZupletPS4;

/// Only a spawned item is on show. An enabled or caught one may yet be spawned, and a disabled one may not.
enum class ItemState { Enabled, Spawned, Catched, Disabled };

/// Decides when the item below it is on show. By itself it shows the item until it is caught.
class ItemActivationBase : public Component {
public:
    static void Describe(Fields<ItemActivationBase>& fields);

    void OnCreate() override;
    void OnBegin() override { HandleInitialState(); }

    virtual void SpawnItem();
    virtual void CatchItem(Ref<ZupletPS4> grabber);
    void DisableItem() { Hide(ItemState::Disabled); }
    void EnableItem() { Hide(ItemState::Enabled); }
    void SetItemActive(bool b);
    void HandleInitialState();
    Routine CoDelayedSpawn(float delay);

    bool isOnShow() const { return itemState == ItemState::Spawned; }

    ItemState itemState = ItemState::Enabled;
    /// By default the one on the first child.
    Ref<ZupletItem> item;

private:
    void Hide(ItemState state);

    Ref<SceneObject> spawnPointsParent;  // optional; the item appears at one of its children
    Ref<Collider> collider;              // by default the item's
};
