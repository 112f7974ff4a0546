#pragma once

#include "engine/scene/Component.h"

class ZupletPS4;

enum class ItemState { Enabled, Spawned, Catched, Disabled };

/// Decides when the item below it is on show.
class ItemActivationBase : public Component {
public:
    virtual void CatchItem(Ref<ZupletPS4> grabber);

    ItemState itemState = ItemState::Enabled;
};
