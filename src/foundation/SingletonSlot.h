#pragma once

#include "engine/scene/Scenes.h"

/// A placeholder in a scene that makes sure that exactly one `T` exists, and then goes away.
template <class T>
class SingletonSlot : public Component {
public:
    static void Describe(Fields<SingletonSlot>& fields) { fields.Add("_singleton", &SingletonSlot::_singleton); }

    void OnCreate() override
    {
        const auto found = Scenes::FindAll<T>();
        if (found.empty()) {
            const auto copy = Instantiate(_singleton);
            copy->SetName(name());
            copy->MakePersistent();
        }
        for (std::size_t extra = 1; extra < found.size(); ++extra) {
            Log::Info("Destroying singleton instance {}", found[extra]->name());
            Destroy(found[extra]->object());
        }
        Destroy(object());
    }

private:
    Ref<SceneObject> _singleton;  // a template with a T
};
