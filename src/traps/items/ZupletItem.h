#pragma once

#include "engine/scene/Component.h"

class AudioClip;

/// Anything that a Zuplet can catch. The Zuplet's item collector does the catching.
class ZupletItem : public Component {
public:
    /// The effect and sound of a catch by the Zuplet that `other` belongs to. `catchedSfx` may be null.
    virtual void EvaluateCatch(Collider& other, const std::shared_ptr<AudioClip>& catchedSfx);
    virtual void DisableItem() { object().SetActive(false); }

protected:
    /// Whether a catch leaves it to something else to hide the item.
    virtual bool outlastsCatch() const { return false; }
};
