#pragma once

#include "frontend/StateHandler.h"
#include "frontend/overlays/SimpleUIScreen.h"
#include "frontend/widgets/NumberUIElement.h"

class AudioClip;
class SoundSource;
class SoundUIScreen;
struct MsgChangeVolume;

class MusicUIElement final : public NumberUIElement {
public:
    static void Describe(Fields<MusicUIElement>& fields);

    void SetValue(int newValue) override;

private:
    Ref<SoundUIScreen> soundUIScreen;
};

class SFXUIElement final : public NumberUIElement {
public:
    static void Describe(Fields<SFXUIElement>& fields);

    void SetValue(int newValue) override;

private:
    Ref<SoundUIScreen> soundUIScreen;
};

/// The overlay's screen for the music and effect volumes. They are saved when it closes.
class SoundUIScreen final : public SimpleUIScreen, public StateHandler {
public:
    static void Describe(Fields<SoundUIScreen>& fields);

    void OnDeactivate() override;

    /// Shows and applies the saved volumes.
    void UpdateVolume();
    void OnChangeVolume(const MsgChangeVolume& msg);
    void SetGlobalMusicVolume();
    void SetGlobalFXVolume();
    void SendState();

    Json GetState() override;
    void SetState(const Json&) override {}

private:
    Ref<MusicUIElement> musicUIElement;
    Ref<SFXUIElement> sfxUIElement;
    std::shared_ptr<AudioClip> testTone;  // played at each step, so that the new level is heard
    Ref<SoundSource> musicTone;           // where the music's step plays it
};
