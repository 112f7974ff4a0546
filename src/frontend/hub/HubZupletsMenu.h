#pragma once

#include "frontend/hub/HubZuplets.h"

class Camera;
class TiledNavMesh;

/// How much one shape likes each band of the floor. The three should add up to 1.
struct AreaProbs {
    static void Describe(Fields<AreaProbs>& fields);

    float backAreaProb = 0;
    float middleAreaProb = 0;
    float frontAreaProb = 0;
};

/// The crowd that strolls behind the menus, on a grid that grows with it. The grid has a front, a middle and a back
/// band, so that the short shapes can keep in front of the tall ones.
class HubZupletsMenu : public HubZuplets {
public:
    static void Describe(Fields<HubZupletsMenu>& fields);

    void OnActivate() override;

    void Init() override;
    void InitScenario() override;
    virtual void OnHubInitialized() {}
    virtual void InitNavMesh(float perc, const Skins& skins);
    void InitNavMesh(int numRows, int numColumns, const Skins& skins);
    void AddNavMeshArea(int initRow, int numRows, float squareProb, float triangleProb, float sphereProb);

    /// Places everybody anew, already in motion.
    void DisposeZuplets();
    void PrewarmZuplets();
    /// Negative when the first is the farther.
    int CompareObjDistToCamera(const SceneObject& obj1, const SceneObject& obj2) const;
    /// A creature that has been picked stays in the crowd, so this only lets a frame pass.
    Routine CoDisappearZuplet(int zupletIdx, bool immediate = false, bool print = false);

    Ref<TiledNavMesh> navMesh;

private:
    // Each pair holds the values for the smallest and the largest crowd.
    Vec2 _minMaxZuplets{4, 50};
    Vec2 _minMaxRows{12, 24};
    Vec2 _minMaxColumns{20, 48};
    Vec2 _fogRangeStart{0, 30};
    Vec2 _fogRangeEnd{30, 60};
    AreaProbs squareAreaProbs, triangleAreaProbs, sphereAreaProbs;
    float prewarmTime = 5;  // seconds

    Ref<Camera> _camera;
};
