#pragma once

#include "engine/scene/Component.h"

class Camera;
class PositionInterpolator;
class PostProcessFader;
class PostProfile;
class TiledNavMesh;

/// Frames the hub's floor, moves in while anybody is connected, and sets the mood of the first-run intro. Its object
/// also carries the camera, a position interpolator, the post-processing and its fader.
class HubCamera final : public Component {
public:
    static void Describe(Fields<HubCamera>& fields);

    void OnCreate() override;
    void OnFrame() override;

    /// Once the grid has its size. `perc` is 0 for the smallest crowd and 1 for the largest.
    void Init(float perc);
    // A zoom that is running ends first, and then the latest request holds.
    void ZoomIn() { RequestZoom(true); }
    void ZoomOut() { RequestZoom(false); }
    void OnEnoughtPlayerConnected(bool enoughPlayers) { RequestZoom(enoughPlayers); }

    void OnFirstZupletsStateChanged(int state);
    void OnFirstZupletsAppearStart();

private:
    Vec3 FramingPosition(const TiledNavMesh& grid) const;
    void RequestZoom(bool zoomIn);
    void ContinueZoom();
    void LookAtTarget();
    void FadeTo(std::shared_ptr<PostProfile> profile, float time);

    Ref<Camera> _camera;
    Ref<SceneObject> _cameraTarget;
    Vec2 _camTargetHeightRange{0, 0.5f};  // for the smallest and the largest crowd
    Vec2 _camDistanceRange{0, 10};
    float _offsetX = 0;
    Vec3 _preZoomOffset{0, 1, -1};
    // Both by the intro's state.
    std::vector<std::shared_ptr<PostProfile>> firstZupletsPostprocessingProfiles;
    std::vector<float> firstZupletsPostprocessingFadeTimes;
    float backToOrigPostprocessTime = 0.5f;

    Ref<PositionInterpolator> _positionInterpolator;
    Ref<PostProcessFader> _postProcessFader;
    std::shared_ptr<PostProfile> _originalPostProcessProfile;
    Vec3 _camPosition;  // zoomed in
    bool _zoomIn = false;
    bool _zoomOut = false;
    bool _initialized = false;
};
