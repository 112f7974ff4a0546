#include "engine/physics/internal/TouchLog.h"

#include "engine/data/TypeInfo.h"
#include "engine/physics/Contact.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

bool TouchLog::Touch::isCurrent() const
{
    return first && second && Key(ColliderIndex::SerialOf(*first), ColliderIndex::SerialOf(*second)) == key;
}

bool TouchLog::WasTouching(const ColliderIndex::Pair& pair) const
{
    return Find(before, KeyOf(pair)) != nullptr;
}

void TouchLog::Record(const ColliderIndex::Pair& pair, Vec3 point, Vec3 normal)
{
    now.push_back({KeyOf(pair), &pair.first->collider, &pair.second->collider, point, normal});
}

void TouchLog::Repeat(const ColliderIndex::Pair& pair)
{
    now.push_back(*Find(before, KeyOf(pair)));
}

void TouchLog::Report()
{
    // Both lists are in the order of their keys, and no hook records a touch, so each is walked beside the other.
    const auto isIn = [](const std::vector<Touch>& touches, std::size_t& at, const Key& key) {
        while (at < touches.size() && touches[at].key < key)
            ++at;
        return at < touches.size() && touches[at].key == key;
    };
    std::size_t inNow = 0;
    for (const Touch& touch : before)
        if (!isIn(now, inNow, touch.key) && touch.isCurrent())
            Tell(touch, Phase::Exit);
    std::size_t inBefore = 0;
    for (const Touch& touch : now) {
        // An enter is told even if an earlier hook has just switched one side off: an item that hides itself when
        // touched must still be seen by the creature that caught it.
        if (!isIn(before, inBefore, touch.key))
            Tell(touch, Phase::Enter);
        else if (touch.isCurrent())
            Tell(touch, Phase::Stay);
    }
    before.swap(now);
    now.clear();
}

const TouchLog::Touch* TouchLog::Find(const std::vector<Touch>& touches, const Key& key)
{
    const auto found = std::lower_bound(touches.begin(), touches.end(), key,
                                        [](const Touch& touch, const Key& wanted) { return touch.key < wanted; });
    return found != touches.end() && found->key == key ? &*found : nullptr;
}

void TouchLog::Tell(const Touch& touch, Phase phase) const
{
    // A touch that goes on is told every step, and few of the components on either side hear it: the rest keep the
    // empty hook, which is passed over.
    const unsigned stayHook = kind == ColliderIndex::PairKind::Solid ? TypeInfo::kContactStay : TypeInfo::kTriggerStay;
    for (const bool first : {true, false}) {
        const Ref<Collider>& own = first ? touch.first : touch.second;
        const Ref<Collider>& other = first ? touch.second : touch.first;
        // Any hook may destroy either side or switch it off, so both are looked at afresh after each; a component
        // that is passed over changes nothing.
        const auto goesOn = [&] { return own && other && own->object().activeInHierarchy(); };
        if (!goesOn())
            continue;
        const SceneObject& object = own->object();
        if (phase == Phase::Stay && !(object.stayHooks() & stayHook))
            continue;
        for (int i = 0; i < object.componentCount(); ++i) {
            Component& listener = object.component(i);
            if (phase == Phase::Stay && !(listener.typeInfo()->hooks & stayHook))
                continue;
            const Contact contact{*own, *other, touch.point, first ? touch.normal : -touch.normal};
            Guarded(&listener, "a physics hook", [&] { Tell(listener, contact, phase); });
            if (!goesOn())
                break;
        }
    }
}

void TouchLog::Tell(Component& listener, const Contact& contact, Phase phase) const
{
    const bool solid = kind == ColliderIndex::PairKind::Solid;
    switch (phase) {
    case Phase::Enter: return solid ? listener.OnContactEnter(contact) : listener.OnTriggerEnter(contact.other);
    case Phase::Stay: return solid ? listener.OnContactStay(contact) : listener.OnTriggerStay(contact.other);
    case Phase::Exit: return solid ? listener.OnContactExit(contact) : listener.OnTriggerExit(contact.other);
    }
}
