#pragma once

#include "engine/scene/Scenes.h"

/// The base of a component `T` that exists once: found in the scene, or created when it is first asked for.
template <class T>
class NonPersistentSingleton : public Component {
public:
    static Ref<T> Get()
    {
        if (!_instance)
            SceneObject::Create("(singleton) " + ClassName(typeid(T)))->template AddComponent<T>();
        return _instance;
    }

    static Ref<T> FindInstanceInScene() { return _instance = Scenes::Find<T>(); }

    void OnCreate() override
    {
        if (!_instance || _instance.get() == this)
            InitInstance();
        else
            Destroy(object());
    }

protected:
    /// Once, when the instance has registered.
    virtual void Init() = 0;

private:
    void InitInstance()
    {
        FindInstanceInScene();
        Init();
    }

    static inline Ref<T> _instance;
};

/// The same, kept across scene loads.
template <class T>
class Singleton : public NonPersistentSingleton<T> {
public:
    void OnBegin() override { this->object().MakePersistent(); }
};
