#pragma once

#include "engine/scene/Component.h"

class Material;

/// Linear fog, by depth along the camera's forward axis. The sky takes its colour at the horizon.
struct Fog {
    static void Describe(Fields<Fog>& fields);

    bool enabled = true;
    Color color = Color::Hex(0xcfe8fa);
    float start = 30;
    float end = 110;
};

struct AtmosphereSettings {
    Fog fog;
    Color ambientSky = Color::Hex(0xb2b6c6);  // falls on what faces up
    Color ambientGround = Color::Hex(0xa096ac);
    std::shared_ptr<Material> sky;  // none: materials/sky
};

/// A scene's fog, ambient light and sky.
class Atmosphere final : public Component, public AtmosphereSettings {
public:
    /// Ahead of the components that read the fog when they wake.
    static constexpr int kRunOrder = -100;

    static void Describe(Fields<Atmosphere>& fields);
    /// The global settings, to read or change: those of the atmosphere that was activated last, or else defaults.
    static AtmosphereSettings& current();

    void OnActivate() override;
    void OnDeactivate() override;
};

/// Shines along its object's forward axis. A camera takes the sun that was activated last among its layers, and a
/// pleasant afternoon sun when there is none.
class SunLight final : public Component {
public:
    static constexpr Color kDefaultColor = Color::Hex(0xfff0d2);

    static void Describe(Fields<SunLight>& fields);

    void OnActivate() override;
    void OnDeactivate() override;

    Color color = kDefaultColor;
    float intensity = 1;
};
