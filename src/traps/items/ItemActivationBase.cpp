/*
 * Shows and hides one item and keeps its state in step. Spawning moves the item to a random spawn
 * point, if there are any, and shows it, while catching hides it. `HandleInitialState` brings the
 * item into line with the state set in its fields, and a delayed spawn goes through the same
 * checks as a direct one.
 */
#include "traps/items/ItemActivationBase.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "traps/items/ZupletItem.h"

void ItemActivationBase::Describe(Fields<ItemActivationBase>& fields)
{
    fields.Add("itemState", &ItemActivationBase::itemState);
    fields.Add("item", &ItemActivationBase::item);
    fields.Add("spawnPointsParent", &ItemActivationBase::spawnPointsParent);
    fields.Add("collider", &ItemActivationBase::collider);
    fields.Operation("SpawnItem", &ItemActivationBase::SpawnItem);
    fields.Operation("EnableItem", &ItemActivationBase::EnableItem);
    fields.Operation("DisableItem", &ItemActivationBase::DisableItem);
}

void ItemActivationBase::OnCreate()
{
    // The item comes first, because the collider is looked for on it.
    if (!item)
        item = object().child(0).GetComponent<ZupletItem>();
    if (!collider)
        collider = item->GetComponent<Collider>();
}

void ItemActivationBase::HandleInitialState()
{
    switch (itemState) {
    case ItemState::Spawned:
        // Spawning passes over an item that counts as spawned already.
        itemState = ItemState::Enabled;
        return SpawnItem();
    case ItemState::Catched: return CatchItem(nullptr);
    case ItemState::Enabled:
    // An enabled item is hidden as well: it may be spawned but has not been yet.
    case ItemState::Disabled: return SetItemActive(false);
    }
}

void ItemActivationBase::SpawnItem()
{
    // An enabled or a caught item can be spawned, a disabled one cannot.
    if (itemState == ItemState::Spawned || itemState == ItemState::Disabled)
        return;
    itemState = ItemState::Spawned;
    if (spawnPointsParent && spawnPointsParent->childCount() > 0) {
        // The upper end is not drawn, so three points give 0, 1 or 2. Without points the item
        // appears where it stands.
        item->object().SetPosition(
            spawnPointsParent->child(Random::Range(0, spawnPointsParent->childCount())).position());
    } else if (spawnPointsParent) {
        Log::Warning("{}: there are no spawn points below it", spawnPointsParent->path());
    }
    SetItemActive(true);
}

void ItemActivationBase::CatchItem(Ref<ZupletPS4> /*grabber*/)
{
    Hide(ItemState::Catched);
}

void ItemActivationBase::SetItemActive(bool b)
{
    item->object().SetActive(b);
    // Switched separately, since the collider can be set to one that is not on the item.
    collider->SetEnabled(b);
}

Routine ItemActivationBase::CoDelayedSpawn(float delay)
{
    co_await Seconds(delay);
    // The state is checked after the wait, so nothing happens if the item was spawned or disabled
    // meanwhile.
    SpawnItem();
}

void ItemActivationBase::Hide(ItemState state)
{
    itemState = state;
    SetItemActive(false);
}
