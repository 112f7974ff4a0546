#pragma once

#include "controllers/DeviceConnection.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

class Camera;
class Sprite;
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

    /// A small mark by the trap that stays in play while the badge is down: the player's colour and the mark of the
    /// phone's widget that works it, so that the star and the moon can be told apart on the television at any time.
    struct TagMark {
        Color color;
        std::shared_ptr<Sprite> mark;
    };
    void SetTagMarks(std::vector<TagMark> marks);
    /// The tag shows when it is allowed, has a mark and the badge is down.
    void ShowTag(bool allowed);
    bool isTagShown() const;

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
    Ref<SceneObject> tag;
    /// A ui/badge for each mark, in the order of the badge's places.
    std::vector<Ref<SceneObject>> tagMarks;
    std::size_t numTagMarks = 0;
    Ref<Camera> _camera;
};
