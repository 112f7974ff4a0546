/*
 * Sets up the root of the services and chooses the language of the texts. The first root created
 * enters itself in `instance`, outlives scene loads and runs `Init`, and only then wakes its
 * children in their order. A later root destroys its own object and leaves the first in place.
 */
#include "foundation/MainSystem.h"

#include "creatures/generation/SaveGameAssetProvider.h"
#include "creatures/generation/ZupletsFactory.h"
#include "engine/device/DeviceInfo.h"
#include "engine/ui/Localization.h"
#include "foundation/AsyncUtils.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/effects/EffectsManager.h"
#include "platform/analytics/SimpleGoogleAnalytics.h"

void MainSystem::Describe(Fields<MainSystem>& fields)
{
    fields.Add("_audioManager", &MainSystem::_audioManager);
    fields.Add("_effectsManager", &MainSystem::_effectsManager);
    fields.Add("_zupletsFactory", &MainSystem::_zupletsFactory);
    fields.Add("_saveGameAssetProvider", &MainSystem::_saveGameAssetProvider);
    fields.Add("_asyncUtils", &MainSystem::_asyncUtils);
    fields.Add("_simpleGoogleAnalytics", &MainSystem::_simpleGoogleAnalytics);
}

void MainSystem::OnCreate()
{
    if (instance)
        return Destroy(object());
    instance = this;
    object().MakePersistent();
    Init();
    // A service may add children as it wakes.
    for (int i = 0; i < object().childCount(); ++i)
        object().child(i).SetActive(true);
}

void MainSystem::SetSystemLanguageWithAppLanguage()
{
    static constexpr std::string_view kKnown[] = {"da", "fi", "fr", "de", "hu", "it",
                                                  "nb", "pl", "pt", "ro", "es", "sv"};
    // Both `no` and `nn` are taken as `nb`. A code that is not in the list, such as `nl`, ends as
    // `en`, which is why `en` itself need not be listed.
    std::string code = DeviceInfo::languageCode();
    if (code == "no" || code == "nn")
        code = "nb";
    Localization::SetLanguage(std::ranges::count(kKnown, code) > 0 ? code : "en");
}
