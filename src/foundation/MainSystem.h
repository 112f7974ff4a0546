#pragma once

#include "engine/scene/Component.h"

class AsyncUtils;
class AudioManager;
class EffectsManager;
class SaveGameAssetProvider;
class SimpleGoogleAnalytics;
class ZupletsFactory;

/// The root of the services that outlive every scene. Its children are saved inactive, and it wakes them one by one,
/// so a service may rely on the root and on every service before it.
class MainSystem : public Component {
public:
    static inline Ref<MainSystem> instance;

    static void Describe(Fields<MainSystem>& fields);

    // Each is empty while there is no root.
    static Ref<AudioManager> audioManager() { return instance ? instance->_audioManager : nullptr; }
    static Ref<EffectsManager> effectsManager() { return instance ? instance->_effectsManager : nullptr; }
    static Ref<ZupletsFactory> zupletsFactory() { return instance ? instance->_zupletsFactory : nullptr; }
    static Ref<AsyncUtils> asyncUtils() { return instance ? instance->_asyncUtils : nullptr; }
    static Ref<SaveGameAssetProvider> saveGameAssetProvider()
    {
        return instance ? instance->_saveGameAssetProvider : nullptr;
    }
    static Ref<SimpleGoogleAnalytics> simpleGoogleAnalytics()
    {
        return instance ? instance->_simpleGoogleAnalytics : nullptr;
    }

    /// Shows the texts in the language of the operating system.
    static void SetSystemLanguageWithAppLanguage();

    void OnCreate() override;

protected:
    /// Once the root is registered, before any service wakes.
    virtual void Init() {}

private:
    Ref<AudioManager> _audioManager;
    Ref<EffectsManager> _effectsManager;
    Ref<ZupletsFactory> _zupletsFactory;
    Ref<SaveGameAssetProvider> _saveGameAssetProvider;
    Ref<AsyncUtils> _asyncUtils;
    Ref<SimpleGoogleAnalytics> _simpleGoogleAnalytics;
};
