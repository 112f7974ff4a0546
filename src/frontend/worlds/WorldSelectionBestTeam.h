#pragma once

#include "controllers/PlayerProfile.h"
#include "engine/scene/Component.h"

class PlayerNotification;

/// The place of one member's badge, which is made when it is first needed.
class BestTeamSlot final : public Component {
public:
    static void Describe(Fields<BestTeamSlot>& fields);

    /// `index` gives the colour.
    void SetMember(const PlayerProfile& profile, int index);

private:
    Ref<SceneObject> playerNotificationTemplate;
    Ref<PlayerNotification> playerNotification;
};

class BestTeamPhotos final : public Component {
public:
    static void Describe(Fields<BestTeamPhotos>& fields);

    void SetMembers(const std::vector<PlayerProfile>& profiles);

private:
    std::vector<Ref<BestTeamSlot>> slots;
};

/// The players who hold a world's best score. Hidden until somebody does.
class WorldSelectionBestTeam final : public Component {
public:
    static void Describe(Fields<WorldSelectionBestTeam>& fields);

    void SetBestTeam(const std::vector<PlayerProfile>& profiles);

private:
    Ref<BestTeamPhotos> bestTeamPhotos;
};
