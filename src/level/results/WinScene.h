#pragma once

#include "controllers/DeviceConnection.h"
#include "level/results/ScoreScene.h"

#include <map>

class AudioClip;
class ZupletHandledDancing;
struct MsgEvtAccelGyroChanged;

/// The winners' stage, where each player makes a creature dance by tilting the phone.
class WinScene : public ScoreScene {
public:
    static void Describe(Fields<WinScene>& fields);

    void Show() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

    /// Every frame in which somebody dances, with the seconds danced so far.
    Event<float /*danceTimer*/> onPlayersDancingEvent;

protected:
    Ref<SceneObject> CreateProceduralZuplet(const std::shared_ptr<ZupletSkin>& skin, std::size_t index) override;
    void PrepareZupletSlots(const Skins& skins) override;
    virtual Ref<SceneObject> GetNonDancingProceduralZuplet(const std::shared_ptr<ZupletSkin>& skin);

private:
    struct Dancer {
        Ref<ZupletHandledDancing> zuplet;
        bool isDancing = false;
    };

    void PlayFanfare() const;
    void OnDancingGyroChanged(const DevicePtr& player, const MsgEvtAccelGyroChanged& message);

    std::shared_ptr<AudioClip> winSfx;
    std::map<std::string, Dancer> dancers;  // by uid
    float danceTimer = 0;
};
