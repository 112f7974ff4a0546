#pragma once

#include "controllers/DeviceConnection.h"
#include "engine/scene/Component.h"

#include <map>

namespace ControlsUsage {

class NPlayers;
class Player;

/// The overview at the start of a level: each player's photo beside a phone that shows what they will work.
class ControlsUsage final : public Component {
public:
    static void Describe(Fields<ControlsUsage>& fields);

    /// Once the controls have been handed out.
    void Init();
    void OnPlayerProfile(const DevicePtr& deviceConnection);

    Ref<SceneObject> DeviceExampleTemplate(std::size_t numRoles) const
    {
        return deviceExampleTemplates.at(numRoles - 1);
    }
    Ref<SceneObject> ControlTemplate(WidgetType type) const
    {
        return controlTemplates.at(static_cast<std::size_t>(type));
    }
    const std::string& DescriptionTerm(WidgetType type) const
    {
        return descritionStrings.at(static_cast<std::size_t>(type));
    }

    /// Empty before `Init`.
    Ref<NPlayers> nPlayers;
    /// A tutorial card clears this, and shows the layout when it closes.
    bool autoStart = true;

private:
    std::vector<Ref<SceneObject>> deviceExampleTemplates;
    std::vector<Ref<SceneObject>> controlTemplates;
    std::vector<Ref<SceneObject>> nPlayersTemplates;  // by the number of players
    std::vector<std::string> descritionStrings;
};

/// The row of panels for one number of players.
class NPlayers final : public Component {
public:
    static void Describe(Fields<NPlayers>& fields);

    void Init(ControlsUsage& root);

    Ref<ControlsUsage> controlsUsage;
    std::map<std::string, Ref<Player>> playerDevice;  // by uid

private:
    std::vector<Ref<Player>> players;
};

}  // namespace ControlsUsage
