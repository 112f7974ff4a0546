#pragma once

#include "engine/render/Renderer.h"

class Mesh;
class Texture;

/// In content one number, or `[min, max]` for a random one.
struct FloatRange {
    float min = 0;
    float max = 0;

    float Pick() const;
};

template <>
struct Codec<FloatRange> {
    static void Read(FloatRange& range, const DataNode& node, SceneObject* scope);
};

/// Where particles start and which way they go; "up" is the object's own.
enum class EmitShape { Sphere, Cone, Ring, Box };

/// Makes, moves and draws particles. Being a renderer, it hides while disabled, and goes on as it was when enabled
/// again; deactivating its object ends the particles and starts it afresh.
class ParticleEmitter final : public Renderer {
public:
    static void Describe(Fields<ParticleEmitter>& fields);

    /// Starts emitting, here and in the emitters below this object. One that is emitting already just goes on.
    void Play();
    /// Stops emitting, here and below; living particles finish.
    void Stop();
    /// Removes the living particles, here and below.
    void Clear();

    bool isEmitting() const { return emitting; }
    bool loops() const { return loop.value_or(rate > 0); }
    /// Emitting, or with particles left.
    bool isAlive() const { return emitting || !particles.empty(); }
    int particleCount() const { return static_cast<int>(particles.size()); }
    /// How many can be alive at once when it is played once and left to run; each further play adds a burst.
    int mostAlive() const;

    void OnActivate() override;
    void OnDeactivate() override;
    void Advance() override;
    void Submit(RenderQueue& queue) override;

    // When
    bool playOnActivate = true;
    std::optional<bool> loop;  // by default an emitter with a rate loops, and a bare burst does not
    bool prewarm = false;
    float duration = 1;
    float rate = 0;  // a second
    int burst = 0;   // at the start of each run
    int maxParticles = 300;
    float simulationSpeed = 1;
    bool realTime = false;

    // Where
    EmitShape shape = EmitShape::Sphere;
    float radius = 0;
    float angle = 25;  // a cone's half opening
    Vec3 box = Vec3::One();
    bool local = false;  // living particles move with the object

    // How they move
    FloatRange lifetime{0.5f, 0.8f};
    FloatRange speed{1, 2};
    Vec3 velocity;      // added to each particle's own, in the world
    float gravity = 0;  // downwards, in units a second squared
    float drag = 0;
    float wander = 0;  // speed of a swaying drift

    // How they look
    FloatRange size{0.15f, 0.3f};
    FloatRange roll;
    FloatRange spin;
    Color startColor = Color::White();
    std::vector<Color> colors;  // each particle picks one, which multiplies `startColor`
    Gradient colorOverLife;
    Curve sizeOverLife;  // by default they pop up and shrink away
    bool flat = false;   // they lie in the object's ground plane instead of facing the camera
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Mesh> mesh;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float roll = 0;
        float spin = 0;
        float phase = 0;
    };

    const char* defaultMaterial() const override { return mesh ? "materials/default" : "materials/particle"; }
    void Start();
    void Simulate(float seconds);
    void RunEmission(float seconds);
    void Emit(int count);
    std::pair<Vec3, Vec3> PickPlaceAndDirection() const;
    float SizeOf(const Particle& particle) const;
    /// Every emitter in the scene comes to every camera, and a camera that films elsewhere sees none of it: what lies
    /// wholly out of view is not built.
    bool IsAnyInView(const RenderQueue& queue, const Mat4& toWorld) const;

    std::vector<Particle> particles;
    float runTime = 0;
    float owed = 0;  // the fraction of a particle that the rate has not yet made
    bool emitting = false;
    bool isBurstDue = false;
    bool isPrewarmDue = false;
    bool isOnlyHidden = false;
};
