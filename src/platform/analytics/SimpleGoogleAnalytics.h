#pragma once

#include "engine/net/Http.h"
#include "engine/scene/Component.h"
#include "platform/analytics/AnalyticsEventType.h"

class Scene;
enum class LoadMode;

/// What every hit says about the device, as "cd1" to "cd9".
enum class CustomGoogleAnalyticsDimension {
    uniqueID,
    deviceModel,
    graphicsDeviceName,
    graphicsMemorySize,
    operatingSystem,
    processorType,
    supportsGyroscope,
    supportsAccelerometer,
    graphicsDeviceType,
};

/// What a hit could say about the progress; none does.
enum class CustomGoogleAnalyticsDimensionPS4 { uniqueID, playTime, numTrophies, numStickers, numZuplets, numProps };

/// Reports scenes and game events as form posts. It is silent until `InitAnalytics`, and for good while `baseAddress`
/// is empty, as it is in the shipped game. A post that fails is never noticed by the game.
class SimpleGoogleAnalytics : public Component {
public:
    static void Describe(Fields<SimpleGoogleAnalytics>& fields);

    virtual void InitAnalytics();
    virtual void StartSession();
    void DisableAnalytics() { EnableGoogleAnalytics = false; }
    bool AnalyticsEnabled() const { return EnableGoogleAnalytics; }
    bool AnalyticsStarted() const { return EnableGoogleAnalytics && bStartAnalytics; }
    bool IsDevDevice() const;

    /// `extraCategory` is the level's name, for the events of a level's end.
    virtual void TrackEventType(AnalyticsEventType typeEvent, const std::string& valueS = {},
                                const std::string& extraCategory = {});
    /// An empty label and a value of 0 are left out.
    void TrackEvent(const std::string& category, const std::string& action, const std::string& label = {},
                    std::int64_t value = 0);
    virtual void TrackPage(const std::string& hostname, const std::string& page, const std::string& title);
    virtual void TrackScreen(const std::string& screen);
    virtual void TrackSocial(const std::string& action, const std::string& network, const std::string& target);
    virtual void TrackException(const std::string& description, bool fatal);
    void EcommerceTransaction(const std::string& id, const std::string& affiliation, const std::string& revenue,
                              const std::string& shipping, const std::string& tax, const std::string& currency);
    void EcommerceItem(const std::string& id, const std::string& name, const std::string& price,
                       const std::string& quantity, const std::string& code, const std::string& category,
                       const std::string& currency);

    virtual std::string GetCustomAnalyticsDimensionPS4(CustomGoogleAnalyticsDimensionPS4 cgad) const;
    void TrackCustomDimensionPS4(Http::Form& ht, CustomGoogleAnalyticsDimensionPS4 cgad) const;

protected:
    std::string clientId;

private:
    std::string DimensionText(CustomGoogleAnalyticsDimension dimension) const;
    Http::Form BaseValues() const;
    /// Sends the base values followed by these.
    void SendData(const Http::Form& values);
    void OnSceneLoaded(Scene& scene, LoadMode mode);

    std::string baseAddress;  // scheme, host and port
    std::string GoogleTrackingID = "UA-628307954-37";
    bool EnableGoogleAnalytics = true;
    int Version = 1;
    bool OnlyValidate = false;  // have the hits checked instead of recorded, and log the verdict
    bool AutoTrackScenes = true;
    bool AnonymizeID = false;  // has no effect
    bool AnonymizeIP = false;
    std::vector<std::string> developerDevices;

    bool sessionStarted = false;
    bool bStartAnalytics = false;
};
