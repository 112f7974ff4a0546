#pragma once

#include "engine/scene/Component.h"

class SpriteRenderer;

/// Makes a launched effect follow the object that it was launched at.
class EffectTracker final : public Component {
public:
    static void Describe(Fields<EffectTracker>& fields);

    void setTrackedObject(SceneObject& obj);
    /// Hides the effect's sprites, whatever the tracked object does.
    void SetHidden(bool how);
    bool NeedBecomeChild() const { return _tracksRotation; }

    void OnFrame() override;

    bool _tracksPosition = false;
    bool _tracksRotation = false;
    bool _hideWithTrackedObject = false;
    Vec3 _offset;  // along the tracked object's axes

private:
    void ShowSprites(bool visible);

    Ref<SceneObject> trackedTrans;
    Ref<SpriteRenderer> trackedRenderer;
    std::vector<Ref<SpriteRenderer>> myRenderers;
    bool hidden = false;
};
