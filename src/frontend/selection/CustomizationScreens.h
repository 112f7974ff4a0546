#pragma once

#include "controllers/DeviceConnection.h"
#include "creatures/generation/ZupletTypes.h"
#include "engine/scene/Component.h"

class AudioClip;
class ConnectedPlayersScenario;
class Editing;
class PropDef;
class ZupletRenders;

/// Shows each player the creature they are browsing, and dresses it as their arrows say.
class CustomizationScreens final : public Component {
public:
    static void Describe(Fields<CustomizationScreens>& fields);

    void OnCreate() override;

    /// Hands a first creature to a player who holds none.
    void InitialSelection(const DevicePtr& device);
    void ShowZuplet(const DevicePtr& device, const std::shared_ptr<ZupletSkin>& skin, int nZuplet);

    // A player who has confirmed is past these.
    void UpClicked(const DevicePtr& device);
    void DownClicked(const DevicePtr& device);
    void LeftClicked(const DevicePtr& device) { StepRow(device, false); }
    void RightClicked(const DevicePtr& device) { StepRow(device, true); }

    Ref<ZupletRenders> zupletRenders;

private:
    /// The first entry is empty, for wearing nothing.
    using PropList = std::vector<std::shared_ptr<PropDef>>;

    Editing& CursorOf(const DeviceConnection& device) const;
    PropList& PropsOf(PropType type);
    void StepRow(const DevicePtr& device, bool right);
    void ChangeProp(const DeviceConnection& device, PropType type, int& choice, bool right);

    Ref<ConnectedPlayersScenario> connectedPlayersScenario;
    std::vector<Ref<Editing>> editigns;  // by seat
    std::shared_ptr<AudioClip> moveSound;
    std::shared_ptr<AudioClip> changeSound;

    PropList headProps{nullptr};
    PropList faceProps{nullptr};
    PropList bodyProps{nullptr};
};
