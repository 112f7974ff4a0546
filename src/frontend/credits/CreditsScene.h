#pragma once

#include "engine/scene/Component.h"

class Camera;
struct ZupletSkin;

/// The stage of the credits, where the players' own creatures march on the spot.
class CreditsScene final : public Component {
public:
    static void Describe(Fields<CreditsScene>& fields);

    void OnActivate() override;

private:
    static void Place(const std::shared_ptr<ZupletSkin>& skin, SceneObject& position);

    std::vector<Ref<SceneObject>> zupletsPositions;
    Ref<Camera> creditsCamera;
};
