#pragma once

#include "engine/scene/Component.h"

/// Where the cards stand when there is a certain number of them.
class NDisconnectionNotification final : public Component {
public:
    static void Describe(Fields<NDisconnectionNotification>& fields)
    {
        fields.Add("slots", &NDisconnectionNotification::slots);
    }

    /// Moves the card to that place and shows it.
    void Place(SceneObject& card, int slot) const
    {
        card.SetParent(slots.at(slot), Keep::LocalPose);
        card.SetActive(true);
    }

private:
    std::vector<Ref<SceneObject>> slots;
};
