#pragma once

#include "controllers/DeviceConnection.h"
#include "engine/scene/Component.h"

class Camera;
class PlayerIndicatorImage;
class PlayerIndicators;
class Trap;
class UIWorldPositionUpdater;

/// The badge over a trap that shows who works it.
class PlayerIndicator final : public Component {
public:
    static void Describe(Fields<PlayerIndicator>& fields);

    void Init(PlayerIndicators& owner, Trap& trap);
    void OnActivate() override;
    void OnFrame() override;

    void SetPlayerProfile(const DevicePtr& deviceConnection);
    /// The combined trap's player comes first.
    void SetPlayerProfiles(const std::vector<DevicePtr>& deviceConnections);

    void Show();
    void Hide();
    void ShowAndHide(float timeBeforeHide);
    bool isShown() const;
    /// Its trap is near the middle of the picture.
    bool ImIn() const;

    Ref<UIWorldPositionUpdater> uiWorldPositionUpdater;
    /// It comes up by itself when its trap is first seen.
    bool showWhenImIn = true;
    /// The combined traps, and then its own.
    std::vector<Ref<Trap>> traps;

private:
    Routine CoShowAndHide(float timeBeforeHide);

    Ref<PlayerIndicatorImage> playerIndicatorImage;
    Ref<PlayerIndicators> playerIndicators;
    Ref<Camera> _camera;
};
