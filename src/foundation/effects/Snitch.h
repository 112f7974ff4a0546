#pragma once

#include "engine/scene/Component.h"

/// Logs the life of its object, for finding out who switches or destroys it.
class Snitch : public Component {
public:
    static void Describe(Fields<Snitch>& fields);

    void OnCreate() override { Tell(_awake, "OnCreate"); }
    void OnBegin() override { Tell(_start, "OnBegin"); }
    void OnActivate() override { Tell(_onEnable, "OnActivate"); }
    void OnDeactivate() override { Tell(_onDisable, "OnDeactivate"); }
    void OnDestroyed() override { Tell(_onDestroy, "OnDestroyed"); }

private:
    virtual void Tell(bool isWanted, std::string_view hook) const;

    bool _awake = true;
    bool _onEnable = true;
    bool _start = true;
    bool _onDisable = true;
    bool _onDestroy = true;
};

/// Speaks up only when a pooled effect is destroyed, which happens when it is lost with the object that it tracked.
class EffectSnitch final : public Snitch {
public:
    static void Describe(Fields<EffectSnitch>& fields);

    void OnDestroyed() override;

    bool trace = true;

private:
    void Tell(bool, std::string_view) const override {}
};
