#pragma once

#include "engine/render/Renderer.h"

#include <vector>

/// A ribbon along the way that its object has just come.
class TrailRenderer final : public Renderer {
public:
    static void Describe(Fields<TrailRenderer>& fields);

    void Clear()
    {
        points.clear();
        oldest = 0;
    }
    int pointCount() const { return static_cast<int>(points.size() - oldest); }

    void OnActivate() override;
    void OnDeactivate() override;
    void Advance() override;
    void Submit(RenderQueue& queue) override;

    float time = 0.4f;  // seconds that a point lasts; 0 wipes the trail
    float width = 0.25f;
    float minDistance = 0.08f;
    // Both run from 0 at the object to 1 at the tail.
    Curve widthCurve = Curve::Linear(0, 1, 1, 0);
    Gradient colorGradient{{{0, Color::White().WithAlpha(0.8f)}, {1, Color::White().WithAlpha(0)}}};

private:
    struct Point {
        Vec3 position;
        double birth = 0;
    };

    const char* defaultMaterial() const override { return "materials/particle"; }

    // Oldest first, from `oldest` on: those before it have expired, and are cut off only once they are half the list,
    // so that a trail that keeps moving reuses its storage rather than taking a new block every few points.
    std::vector<Point> points;
    std::size_t oldest = 0;
};
