#pragma once

#include "controllers/phases/ConnectionsWaiter.h"

/// In the menus seats are taken and given up at once. The master steers, and the others are told who that is.
class MainMenuConnectionWaiter final : public ConnectionsWaiter {
public:
    void OnNewDeviceConnected(const DevicePtr& device) override;
    void OnDeviceDisconnected(const DevicePtr& device) override;
    void SendState() override;
    void CheckHideHostDiscoveryServer() override {}

private:
    void ShowMenu(DeviceConnection& master, const std::vector<DevicePtr>& audience);
    void OfferMastership();
};
