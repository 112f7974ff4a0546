#pragma once

#include "engine/scene/Component.h"

class ZupletsGenerator;
struct ZupletSkin;

/// The players' creatures as a crowd. Creature i is the save's creature i.
class HubZuplets : public Component {
public:
    using Skins = std::vector<std::shared_ptr<ZupletSkin>>;

    static constexpr int _minZupletsInHub = 6;

    static void Describe(Fields<HubZuplets>& fields);

    void OnBegin() override { Init(); }

    /// Makes the creatures, inactive.
    virtual void Init();
    virtual void InitScenario() {}
    /// `perc` tells the size of the crowd: 0 for a small one, 1 for a large one.
    virtual void InitCamera(float /*perc*/) {}

    /// That creature was made up, to fill the crowd or in place of a damaged one. It must never be saved.
    bool IsStandIn(int index) const;
    static float EvaluateInRange(Vec2 minMax, float perc) { return LerpUnclamped(minMax.x, minMax.y, perc); }

    Skins _skins;
    std::vector<Ref<SceneObject>> _generatedZuplets;

private:
    Skins GetZupletSkins();
    void GenerateZupletsObjects(const Skins& skins);

    Ref<SceneObject> zupletsParent;
    Ref<ZupletsGenerator> _zupletsGenerator;
    bool _test = false;  // shows a generated crowd instead of the saved one
    int _numTestZuplets = 20;

    std::vector<int> standIns;
};
