#pragma once

#include "controllers/DeviceConnection.h"
#include "frontend/hub/HubZupletsMenu.h"

class Animator;
class HubCamera;

/// The menu scene's hub. It lends each creature to one phone at a time, and hatches the crowd on the first run.
class HubZupletsMenuServer final : public HubZupletsMenu {
public:
    static void Describe(Fields<HubZupletsMenuServer>& fields);

    void Init() override;
    void InitCamera(float perc) override;
    void OnHubInitialized() override;

    void OnEnoughtPlayerConnected(bool engouhPlayers);
    void OnStartGame();

    /// Moves the phone on to the next creature that nobody holds, and shows it a frame later.
    void SendZupletInfo(const DevicePtr& deviceConnection, int lastZupletSelected, bool bRight);
    void SendZupletSkinInfo(const std::shared_ptr<ZupletSkin>& skinToSend, int nZuplet,
                            const DevicePtr& deviceConnection);
    /// Ignores `DeviceConnection::kNoZuplet`.
    void UnselectZuplet(int nZuplet);
    void UnselectAll();
    bool IsSelected(int nZuplet) const { return zupletsSelectionList.at(nZuplet); }

    /// 1 wakes the egg, 2 makes it shake, 3 bursts it.
    void OnFirstZupletsIntroStateChanged(int state);
    void OnFirstZupletsIntroShakeDone();
    void OnFirstZupletsIntroFinished();

    Ref<HubCamera> hubCamera;
    float firstAppearBeforeExplodeTime = 2;  // seconds from the end of the shaking to the hatch
    float hubBgmPlayTimeOffset = 5;          // seconds into the music at which it comes in after the hatch

    Event<> onFirstZupletsAppearStart;
    /// Everybody has waved.
    Event<> onFirstZupletsAppearFinished;

private:
    void CheckCrowdSize() const;
    std::optional<int> NextFreeZuplet(int from, bool bRight) const;
    std::shared_ptr<ZupletSkin> CopyOfSkin(int nZuplet) const;
    Routine SendZupletInfoIE(DevicePtr deviceConnection, int lastZupletSelected, bool bRight);
    Routine CoDisappearZupletAndSendSkinInfo(int nZuplet, DevicePtr deviceConnection);

    void DestroyFirstAppearEffects();
    Routine CoZupletsFirstAppear();
    Routine CoBurstOut(Ref<SceneObject> zuplet);
    Routine CoAppearZupletAndSayHi(Ref<SceneObject> zuplet, float delay);

    Ref<SceneObject> firstAppearEffect;
    Ref<SceneObject> firstAppearExplosionEffect;
    float firstAppearExplodeTime = 0.2f;
    float firstAppearDelay = 0.5f;  // seconds between one creature's wave and the next one's

    Ref<Animator> firstAppearEffectAnimator;
    std::vector<bool> zupletsSelectionList;  // by creature: a phone holds it
};
