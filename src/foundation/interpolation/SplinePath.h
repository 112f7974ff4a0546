#pragma once

#include "engine/scene/Component.h"

/// A smooth curve through points of the scene, which can be travelled at an even speed. The points' positions are read
/// when the path is set, and not again until `Refresh`.
class SplinePath final : public Component {
public:
    static void Describe(Fields<SplinePath>& fields);

    void SetPath(const std::vector<Ref<SceneObject>>& path);
    void Refresh() { SetPath(_pathPoints); }

    /// `t` is a fraction of the length. A path without points is where its object is.
    Vec3 GetPositionAt(float t) const;
    /// The piece of the polyline that holds `t`.
    int GetNodeIdxAt(float t) const;
    float length() const { return soFarLength.empty() ? 0 : soFarLength.back(); }
    /// The polyline that stands for the curve.
    const std::vector<Vec3>& nodes() const { return sampled; }

    void OnCreate() override;

    std::vector<Ref<SceneObject>> _pathPoints;
    bool _loop = false;  // one lap, ending on the first point

private:
    void SampleCurve(const std::vector<Vec3>& points);

    std::vector<Vec3> sampled;
    std::vector<float> soFarLength;  // up to each node
};
