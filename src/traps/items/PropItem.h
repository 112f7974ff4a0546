#pragma once

#include "creatures/generation/ZupletTypes.h"
#include "traps/items/ZupletItem.h"

/// A wrapped prop that turns up in the middle of a level.
class PropItem final : public ZupletItem {
public:
    /// The template of the box that the Zuplet carries away.
    Ref<SceneObject> boxProp() const { return _boxProp; }

    PropTier propTier = PropTier::Basic;

private:
    Ref<SceneObject> _boxProp;
};
