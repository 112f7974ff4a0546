/*
 * Turns changes of the active flags into hook calls in run order, and takes objects and components
 * apart in stages. Refresh compares what should run with what does, and Activate queues entries,
 * stamped with a fresh activation number, in the arriving lists. Admit sorts them into the entries
 * that get walked, so a hook that activates something doesn't alter the list being walked.
 * Destruction calls the hooks and detaches first; the memory is buried until FreeDestroyed, so
 * pointers held further up the call stack stay good.
 */
#include "engine/scene/Lifecycle.h"

namespace {

void Call(Component& component, void (Component::*hook)(), const char* name)
{
    Guarded(&component, name, [&] { (component.*hook)(); });
}

int RunOrder(const Component& component)
{
    return component.typeInfo()->runOrder;
}

}  // namespace

void Lifecycle::Refresh(SceneObject& object)
{
    const bool live = object.isActive && !object.isDying && (!object.owner || object.owner->isLive);
    if (live == object.isLive)
        return;

    // Every flag is set before the first hook runs, so a hook sees the whole subtree in its new state.
    const std::size_t first = waking.size();
    SetLive(object, live);
    const std::size_t end = waking.size();
    if (live)
        std::sort(waking.begin() + static_cast<std::ptrdiff_t>(first), waking.end());
    // By index up to a fixed end: a hook may refresh another subtree, which pushes above `end`,
    // can move the vector's storage, and trims the stack back to where it began.
    for (std::size_t i = first; i < end; ++i)
        Refresh(*waking[i].component);
    waking.resize(first);
}

void Lifecycle::SetLive(SceneObject& object, bool live)
{
    object.isLive = live;
    for (const auto& component : object.ownedComponents) {
        if (!live)
            component->StopAllRoutines();
        // The position on the stack breaks ties in the sort, so components of equal run order wake
        // in tree order, an object's own before its children's.
        waking.push_back({RunOrder(*component), waking.size(), component.get()});
    }
    for (const auto& child : object.ownedChildren)
        if (child->isActive && !child->isDying)
            SetLive(*child, live);
}

void Lifecycle::Refresh(Component& component)
{
    const auto isLive = [&] { return component.host->isLive && !component.isDying; };
    if (isLive() && !component.isCreated) {
        component.isCreated = true;
        Call(component, &Component::OnCreate, "OnCreate");
    }

    // Asked again, because OnCreate may have switched off or destroyed its own component.
    const bool shouldRun = isLive() && component.isEnabled;
    if (shouldRun == component.isActiveAndEnabled())
        return;
    if (shouldRun) {
        Activate(component);
    } else {
        // Activate gives out numbers from 1 up, so 0 makes the queued entries stale at once,
        // without a search for them.
        component.activation = 0;
        hasStaleEntries = true;
        Call(component, &Component::OnDeactivate, "OnDeactivate");
    }
}

void Lifecycle::Activate(Component& component)
{
    // A component switched off and on again gets a new number, so its older entries stay stale and
    // no hook runs twice. Queuing comes before OnActivate, so a component that this hook switches
    // off leaves only stale entries.
    component.activation = ++activations;
    const Entry entry{&component, component.activation};
    const unsigned hooks = component.typeInfo()->hooks;
    if (hooks & TypeInfo::kBegin && !component.hasBegun)
        begin.arriving.push_back(entry);
    if (hooks & TypeInfo::kPhysicsStep)
        physicsStep.arriving.push_back(entry);
    if (hooks & TypeInfo::kFrame)
        frame.arriving.push_back(entry);
    if (hooks & TypeInfo::kLateFrame)
        lateFrame.arriving.push_back(entry);
    Call(component, &Component::OnActivate, "OnActivate");
}

void Lifecycle::Admit(HookList& list)
{
    const auto orderOf = [](const Entry& entry) { return RunOrder(*entry.component); };
    // A newcomer goes behind those of equal order: with run orders 0, 0, 10 in the list, another 0
    // lands at index 2.
    for (const Entry& entry : list.arriving)
        list.entries.insert(std::ranges::upper_bound(list.entries, orderOf(entry), {}, orderOf), entry);
    list.arriving.clear();
}

void Lifecycle::Run(const HookList& list)
{
    for (const Entry& entry : list.entries)
        if (!entry.isStale())
            Call(*entry.component, list.hook, list.name);
}

void Lifecycle::RunBegins()
{
    // OnBegin may activate more components, whose entries make another round. A stale entry leaves
    // `hasBegun` as it was, so a component that has not begun is queued again when it is next
    // activated.
    while (!begin.arriving.empty()) {
        Admit(begin);
        for (const Entry& entry : begin.entries)
            if (!entry.isStale() && !std::exchange(entry.component->hasBegun, true))
                Call(*entry.component, begin.hook, begin.name);
        begin.entries.clear();
    }
}

void Lifecycle::BeginFrame()
{
    // Begins go first, so that what they activate still gets into this frame's lists.
    RunBegins();
    Admit(physicsStep);
    Admit(frame);
    Admit(lateFrame);
}

void Lifecycle::RunPhysicsStep()
{
    RunBegins();
    Admit(physicsStep);
    Run(physicsStep);
}

std::unique_ptr<SceneObject> Lifecycle::CloneStructure(const SceneObject& original, CloneMap& clones)
{
    std::unique_ptr<SceneObject> copy(new SceneObject(original.objectName));
    copy->objectTag = original.objectTag;
    copy->objectLayer = original.objectLayer;
    copy->isActive = original.isActive;
    copy->local = original.local;
    copy->localShape = original.localShape;
    clones.Add(original, *copy);
    for (const auto& component : original.ownedComponents) {
        Component& twin = copy->AddComponent(*component->typeInfo());
        twin.isEnabled = component->isEnabled;
        clones.Add(*component, twin);
    }
    for (const auto& child : original.ownedChildren)
        copy->Adopt(CloneStructure(*child, clones));
    return copy;
}

void Lifecycle::CloneFields(const SceneObject& original, SceneObject& copy, const CloneMap& clones)
{
    // Pairing by index works because CloneStructure adds components and children in the original's
    // order.
    for (int i = 0; i < original.componentCount(); ++i) {
        const Component& component = original.component(i);
        component.typeInfo()->CopyFields(copy.component(i).instanceAddress(), component.instanceAddress(), clones);
    }
    for (int i = 0; i < original.childCount(); ++i)
        CloneFields(original.child(i), copy.child(i), clones);
}

SceneObject& Lifecycle::Clone(const SceneObject& original, SceneObject& parent)
{
    CloneMap clones;
    // Two passes, so that the map knows each twin before the first field is copied.
    auto copy = CloneStructure(original, clones);
    CloneFields(original, *copy, clones);
    // Adopt wakes nothing, which lets Instantiate place the copy before it refreshes it.
    return parent.Adopt(std::move(copy));
}

std::unique_ptr<SceneObject> Lifecycle::MakeHolder(Scene* scene)
{
    std::unique_ptr<SceneObject> holder(new SceneObject(""));
    holder->heldScene = scene;
    holder->isActive = false;
    return holder;
}

void Lifecycle::StartRunning(SceneObject& holder)
{
    holder.isActive = true;
    Refresh(holder);
}

void Lifecycle::DestroyLater(Ref<SceneObject> object, float delay)
{
    doomed.push_back({object, {}, Time::now() + delay});
}

void Lifecycle::DestroyLater(Ref<Component> component)
{
    doomed.push_back({{}, component, Time::now()});
}

void Lifecycle::RunDueDestruction()
{
    // By index: whatever the hooks doom goes in this same frame.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        // Copied, because a hook that dooms something else may move the vector's storage.
        const Doomed entry = doomed[i];
        if (entry.time > Time::now())
            continue;
        ::DestroyNow(entry.object);
        ::DestroyNow(entry.component);
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object && !entry.component; });
}

void Lifecycle::DestroyNow(SceneObject& object)
{
    // Set first, so that a hook destroying the object again stops here, and so that Refresh
    // deactivates the whole subtree before the first OnDestroyed.
    if (std::exchange(object.isDying, true))
        return;
    Refresh(object);

    const auto isUntold = [](const Described& component) {
        return static_cast<const Component&>(component).isCreated && !static_cast<const Component&>(component).isDying;
    };
    for (Described* found : object.FindAllBelow(isUntold, Search::All)) {
        auto& component = static_cast<Component&>(*found);
        // An earlier hook may have destroyed this one, or moved it to safety.
        if (!isUntold(component) || !component.host->IsInside(object))
            continue;
        component.isDying = true;
        Refresh(component);
        Call(component, &Component::OnDestroyed, "OnDestroyed");
    }

    // The descendants are marked only after the hooks, because MoveUnder refuses a dying object
    // and a hook could then no longer move one out.
    RetireTree(object);
    if (object.owner)
        Bury(object.Detach());
}

void Lifecycle::RetireTree(SceneObject& object)
{
    object.isDying = true;
    object.Retire();
    for (const auto& component : object.ownedComponents)
        component->Retire();
    for (const auto& child : object.ownedChildren)
        RetireTree(*child);
}

void Lifecycle::DestroyNow(Component& component)
{
    if (std::exchange(component.isDying, true))
        return;
    component.StopAllRoutines();
    Refresh(component);
    if (component.isCreated)
        Call(component, &Component::OnDestroyed, "OnDestroyed");
    component.Retire();

    auto& siblings = component.host->ownedComponents;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    Bury(std::move(*place));
    siblings.erase(place);
    component.host->GatherStayHooks();
}

void Lifecycle::FreeDestroyed()
{
    // Staleness is read from the component itself, so these entries have to go before its memory
    // does.
    if (std::exchange(hasStaleEntries, false)) {
        for (HookList* list : {&begin, &physicsStep, &frame, &lateFrame}) {
            std::erase_if(list->entries, std::mem_fn(&Entry::isStale));
            std::erase_if(list->arriving, std::mem_fn(&Entry::isStale));
        }
    }
    // In order of death, so that a component goes before the object that carried it.
    for (std::size_t i = 0; i < graveyard.size(); ++i)
        graveyard[i].reset();
    graveyard.clear();
}
