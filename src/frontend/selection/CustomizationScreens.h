#pragma once

#include "controllers/DeviceConnection.h"
#include "engine/scene/Component.h"

/// Shows each player the creature they are browsing, and dresses it as their arrows say.
class CustomizationScreens final : public Component {
public:
    /// Hands a first creature to a player who holds none.
    void InitialSelection(const DevicePtr& device);
    void ShowZuplet(const DevicePtr& device, const std::shared_ptr<ZupletSkin>& skin, int nZuplet);

    void UpClicked(const DevicePtr& device);
    void LeftClicked(const DevicePtr& device);
    void RightClicked(const DevicePtr& device);
    void DownClicked(const DevicePtr& device);
};
