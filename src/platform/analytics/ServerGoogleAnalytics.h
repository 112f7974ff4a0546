#pragma once

#include "platform/analytics/SimpleGoogleAnalytics.h"

/// The host's analytics client, which can also describe the saved progress.
class ServerGoogleAnalytics final : public SimpleGoogleAnalytics {
public:
    /// Empty until analytics have started.
    std::string GetCustomAnalyticsDimensionPS4(CustomGoogleAnalyticsDimensionPS4 cgad) const override;
};
