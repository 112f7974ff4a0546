#pragma once

#include "controllers/local/InputAction.h"
#include "engine/scene/ActionList.h"
#include "engine/scene/Component.h"

class AudioClip;

/// An entry of a menu on the television, which the host's own keys or a pad can mark and work.
class SelectableUIElement : public Component {
public:
    static void Describe(Fields<SelectableUIElement>& fields);

    void Selected() { selectionImage->SetActive(true); }
    void Unselected() { selectionImage->SetActive(false); }
    void Accepted() { onAccepted.Invoke(); }
    virtual void Right() {}
    virtual void Left() {}

private:
    Ref<SceneObject> selectionImage;
    ActionList onAccepted;
};

/// A column of entries, one of which is marked. Entries that are hidden when it opens are left out for good.
class SelectableUIElementContainer : public Component {
public:
    static void Describe(Fields<SelectableUIElementContainer>& fields);

    void OnActivate() override;
    void OnFrame() override;

    /// Stops at either end.
    void SetSelected(int selected);

protected:
    virtual bool IsAxisDown(Axis axis, AxisState state) const;
    virtual bool IsButtonDown(InputAction action) const;
    virtual void Back() { backEvent.Invoke(); }

private:
    std::vector<Ref<SelectableUIElement>> selectableUIElements;
    int selectedOption = 0;
    ActionList backEvent;
    std::shared_ptr<AudioClip> moveSfx;  // the mark moved by a key
};
