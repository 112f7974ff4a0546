#pragma once

#include "controllers/DeviceConnection.h"
#include "engine/scene/Component.h"

class Animator;
class Camera;
class ProceduralBase;

/// A small studio that films the creature which one seat is looking at.
class ZupletRender final : public Component {
public:
    static void Describe(Fields<ZupletRender>& fields);

    /// `nZuplet` is the saved creature that the skin belongs to. The model wears a copy of that skin.
    void ShowZuplet(const ZupletSkin& skin, int nZuplet);
    void Clear();
    void ShowFront(bool front);
    void SayThanks();

    bool IsShowing(int nZuplet) const { return burntZuplet && shownZuplet == nZuplet; }
    ProceduralBase& model() const;

private:
    Ref<Camera> renderCamera;
    Ref<Animator> spawnPoint;
    Ref<SceneObject> burntZuplet;
    int shownZuplet = DeviceConnection::kNoZuplet;
};

/// The studios, by seat.
class ZupletRenders final : public Component {
public:
    static void Describe(Fields<ZupletRenders>& fields);

    ZupletRender& Of(const DeviceConnection& device) const { return *renders.at(device.playerIndex); }
    void ShowZuplet(const DevicePtr& device, const ZupletSkin& skin, int nZuplet)
    {
        Of(*device).ShowZuplet(skin, nZuplet);
    }
    void Clear();

private:
    std::vector<Ref<ZupletRender>> renders;
};
