#pragma once

#include "engine/scene/Component.h"

class Camera;
class ScoreUI;
class ZupletsGenerator;
struct ZupletSkin;

/// A stage on which the players' creatures stand behind the score.
class ScoreScene : public Component {
public:
    using Skins = std::vector<std::shared_ptr<ZupletSkin>>;

    static void Describe(Fields<ScoreScene>& fields);

    void OnCreate() override { scoreUI(); }

    virtual void Show();
    /// Made as soon as it is needed: the players report in while the stage is still hidden.
    ScoreUI& scoreUI();

    /// The creatures on the stage.
    std::vector<Ref<SceneObject>> zuplets;

protected:
    /// The players' own creatures by seat, then the rest of the team.
    virtual Skins GetZupletSkins();
    virtual Ref<SceneObject> CreateProceduralZuplet(const std::shared_ptr<ZupletSkin>& skin, std::size_t index);
    virtual int GetNumFrontSlots() const;
    virtual void PrepareZupletSlots(const Skins& skins);

private:
    using Slots = std::vector<Ref<SceneObject>>;

    const Slots& ChooseSlots() const;

    Ref<ZupletsGenerator> zupletsGenerator;
    /// The places of each list share a parent, which is shown only when the list is in use.
    Slots zupletsSlots2Players, zupletsSlots3Players, zupletsSlots4Players;
    Ref<SceneObject> scoreSceneUITemplate;
    Ref<Camera> uiCamera;
    /// Stages strangers, whoever is playing.
    bool test = false;

    Ref<ScoreUI> display;
};

/// A stage for the losers. The game shows `LoseUI` instead.
class LoseScene final : public ScoreScene {};
