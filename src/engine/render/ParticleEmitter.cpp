/*
 * Simulates particles and builds them into one piece of loose geometry for each queue they are
 * submitted to. Start arms a run through `emitting`, `isBurstDue` and `isPrewarmDue`; Advance then
 * steps Simulate, which moves and ages the particles, drops the dead and lets RunEmission ask Emit
 * for new ones. Submit only reads that state, so several cameras can draw the same particles. With
 * `local` set, positions and velocities are kept in the object's space and turned to the world
 * when drawn; otherwise they are kept in the world.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/core/Random.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Texture.h"

namespace {

constexpr int kPrewarmSteps = 40;

/// Pops up in the first eighth of its life and shrinks away in the last half.
float DefaultSize(float life)
{
    return SmoothStep(0.3f, 1, life * 8) * SmoothStep(0, 1, (1 - life) * 2);
}

}  // namespace

float FloatRange::Pick() const
{
    return min == max ? min : Random::drawing().Range(min, max);
}

void Codec<FloatRange>::Read(FloatRange& range, const DataNode& node, SceneObject*)
{
    // A single 2 gives the ends 2 and 2, and `[5, 2]` becomes 2 to 5, so that `min` does not end
    // up above `max`.
    const Vec2 ends = node.isList() ? node.As<Vec2>() : Vec2::One() * node.As<float>();
    range = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

void ParticleEmitter::Describe(Fields<ParticleEmitter>& fields)
{
    fields.Inherit<Renderer>();
    fields.Add("playOnActivate", &ParticleEmitter::playOnActivate);
    fields.Add("loop", &ParticleEmitter::loop);
    fields.Add("prewarm", &ParticleEmitter::prewarm);
    fields.Add("duration", &ParticleEmitter::duration);
    fields.Add("rate", &ParticleEmitter::rate);
    fields.Add("burst", &ParticleEmitter::burst);
    fields.Add("maxParticles", &ParticleEmitter::maxParticles);
    fields.Add("simulationSpeed", &ParticleEmitter::simulationSpeed);
    fields.Add("realTime", &ParticleEmitter::realTime);
    fields.Add("shape", &ParticleEmitter::shape);
    fields.Add("radius", &ParticleEmitter::radius);
    fields.Add("angle", &ParticleEmitter::angle);
    fields.Add("box", &ParticleEmitter::box);
    fields.Add("local", &ParticleEmitter::local);
    fields.Add("lifetime", &ParticleEmitter::lifetime);
    fields.Add("speed", &ParticleEmitter::speed);
    fields.Add("velocity", &ParticleEmitter::velocity);
    fields.Add("gravity", &ParticleEmitter::gravity);
    fields.Add("drag", &ParticleEmitter::drag);
    fields.Add("wander", &ParticleEmitter::wander);
    fields.Add("size", &ParticleEmitter::size);
    fields.Add("roll", &ParticleEmitter::roll);
    fields.Add("spin", &ParticleEmitter::spin);
    fields.Add("color", &ParticleEmitter::startColor);
    fields.Add("colors", &ParticleEmitter::colors);
    fields.Add("colorOverLife", &ParticleEmitter::colorOverLife);
    fields.Add("sizeOverLife", &ParticleEmitter::sizeOverLife);
    fields.Add("flat", &ParticleEmitter::flat);
    fields.Add("texture", &ParticleEmitter::texture);
    fields.Add("mesh", &ParticleEmitter::mesh);
    fields.Operation("Play", &ParticleEmitter::Play);
    fields.Operation("Stop", &ParticleEmitter::Stop);
    fields.Operation("Clear", &ParticleEmitter::Clear);
}

void ParticleEmitter::Play()
{
    // Every effect launched plays here. Starting changes nothing in the tree either, so a kept list serves.
    thread_local auto& emitters = *new std::vector<Ref<ParticleEmitter>>();
    object().GetComponentsInChildren(emitters);
    for (const auto& emitter : emitters)
        emitter->Start();
}

void ParticleEmitter::Stop()
{
    // A trap may hold its effect off every frame. Stopping changes nothing in the tree, so one list serves every call.
    thread_local auto& emitters = *new std::vector<Ref<ParticleEmitter>>();
    object().GetComponentsInChildren(emitters, Search::All);
    for (const auto& emitter : emitters)
        emitter->emitting = false;
}

void ParticleEmitter::Clear()
{
    for (const auto& emitter : GetComponentsInChildren<ParticleEmitter>())
        emitter->particles.clear();
}

void ParticleEmitter::OnActivate()
{
    Renderer::OnActivate();
    // The scene holds a plain pointer, which OnDeactivate has to take out again.
    Engine::Get<RenderScene>().simulated.push_back(this);
    if (playOnActivate && !isOnlyHidden)
        Start();
}

void ParticleEmitter::OnDeactivate()
{
    Renderer::OnDeactivate();
    std::erase(Engine::Get<RenderScene>().simulated, this);
    particles.clear();
    // An object that is still active means that only this component was disabled. Then `emitting`,
    // `runTime` and `owed` are kept and OnActivate does not call Start, so an emitter stopped
    // earlier stays stopped. The particles go either way.
    isOnlyHidden = object().activeInHierarchy();
    emitting = emitting && isOnlyHidden;
}

void ParticleEmitter::Start()
{
    if (emitting)
        return;
    // Room for as many as can live at once, taken at the first run rather than grown over its first frames.
    particles.reserve(static_cast<std::size_t>(mostAlive()));
    emitting = isBurstDue = true;
    isPrewarmDue = prewarm;
    runTime = owed = 0;
}

void ParticleEmitter::Advance()
{
    // The flag is cleared as it is read, so one Start prewarms once. The steps cover
    // `lifetime.max`, 0.02 s each for 0.8 s, whatever `simulationSpeed` is.
    if (std::exchange(isPrewarmDue, false))
        for (int step = 0; step < kPrewarmSteps; ++step)
            Simulate(lifetime.max / kPrewarmSteps);
    if (isAlive())
        Simulate((realTime ? Time::unscaledDelta() : Time::delta()) * simulationSpeed);
}

void ParticleEmitter::Simulate(float seconds)
{
    const Vec3 pull = Vec3::Up() * -gravity;
    const Vec3 fall = (local ? object().InverseTransformDirection(pull) : pull) * seconds;
    // Held at zero: a drag of 5 over a step of 0.3 s would give -0.5 and throw the particles
    // backwards.
    const float slowing = std::max(0.0f, 1 - drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + fall) * slowing;
        particle.position += particle.velocity * seconds;
        particle.roll += particle.spin * seconds;
        // The sway moves the position and not the velocity, so it does not build up from step to
        // step; `phase` keeps the particles from swaying together.
        if (wander > 0) {
            const float sway = particle.phase + particle.age * 1.7f;
            particle.position +=
                Vec3{std::sin(sway), std::sin(sway * 1.3f + 1) / 2, std::cos(sway * 0.7f)} * (wander * seconds);
        }
    }
    // The dead go before the emission, which frees their room under `maxParticles` for new ones.
    // Those begin at age 0 and first move in the next step.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting)
        RunEmission(seconds);
}

void ParticleEmitter::RunEmission(float seconds)
{
    if (std::exchange(isBurstDue, false))
        Emit(burst);
    // At a rate of 10 and steps of 0.016 s, `owed` reaches 1.12 at the seventh step: one particle
    // is made and 0.12 carried on. A run that does not loop counts only the time left in it, so
    // with 0.05 s left a step of 0.1 s adds just 0.05 s worth.
    owed += rate * (loops() ? seconds : std::min(seconds, duration - runTime));
    const int due = FloorToInt(owed);
    owed -= float(due);
    Emit(due);

    // A bare burst is over at once, so that it can be played again straight away.
    runTime += seconds;
    // A looping emitter goes on and has its burst due again at the next step. One that does not
    // loop stops here, with a rate of zero in the very step of its burst.
    if (runTime >= duration || (!loops() && rate <= 0)) {
        emitting = isBurstDue = loops();
        runTime = 0;
    }
}

void ParticleEmitter::Emit(int count)
{
    RandomStream& random = Random::drawing();
    // In the world, the object's scale is worked into size and speed at birth. With `local` it is
    // left to SizeOf and the pose at drawing, so that it counts once.
    const float scale = local ? 1 : std::abs(object().worldScale().y);
    // With 290 of 300 alive, a burst of 50 makes 10, and the other 40 are not made up later.
    for (count = std::min(count, maxParticles - particleCount()); count > 0; --count) {
        const auto [place, direction] = PickPlaceAndDirection();
        Particle particle;
        particle.position = local ? place : object().TransformPoint(place);
        particle.velocity = local ? direction * speed.Pick() + object().InverseTransformDirection(velocity)
                                  : object().TransformDirection(direction) * (speed.Pick() * scale) + velocity;
        particle.color =
            colors.empty() ? startColor : startColor * colors[random.Range(0, static_cast<int>(colors.size()))];
        // SizeOf and Submit divide by the lifetime, so it must not be zero.
        particle.lifetime = std::max(lifetime.Pick(), 1e-3f);
        particle.size = size.Pick() * scale;
        particle.roll = roll.Pick();
        particle.spin = spin.Pick();
        particle.phase = random.Range(0.0f, 100.0f);
        particles.push_back(particle);
    }
}

int ParticleEmitter::mostAlive() const
{
    // A particle lives at most the longest lifetime: the rate's of that long, and the bursts of each run begun in it.
    const float longest = std::max({lifetime.min, lifetime.max, 1e-3f});
    // Looping at a rate of 50 with a duration of 1 s, a longest life of 0.8 s and a burst of 20:
    // 40 from the rate, 1 for the carried fraction and 2 runs of 20 give 81.
    const float emitted = std::max(rate, 0.0f) * (loops() ? longest : std::min(longest, std::max(duration, 0.0f)));
    const float runs = loops() && duration > 0 ? std::ceil(longest / duration) + 1 : 1;
    const float most = std::ceil(emitted) + 1 + runs * static_cast<float>(std::max(burst, 0));
    // The limit before the cast keeps a huge rate within an int, and std::clamp needs an upper end
    // that is not below its lower one.
    return std::clamp(static_cast<int>(std::min(most, 1e6f)), 0, std::max(maxParticles, 0));
}

std::pair<Vec3, Vec3> ParticleEmitter::PickPlaceAndDirection() const
{
    RandomStream& random = Random::drawing();
    const Vec2 disc = random.InsideUnitCircle();
    const Vec3 spread{disc.x, 0, disc.y};
    switch (shape) {
    case EmitShape::Cone: {
        // The lean grows from the axis to the rim: with an `angle` of 25, a point halfway out
        // leans 12.5 degrees.
        const float lean = angle * kDegToRad * disc.length();
        return {spread * radius, spread.normalized() * std::sin(lean) + Vec3::Up() * std::cos(lean)};
    }
    case EmitShape::Ring: return {spread.normalized() * radius, spread.normalized()};
    case EmitShape::Box:
        return {Scale(box, Vec3{random.Value(), random.Value(), random.Value()} - Vec3::One() / 2), Vec3::Up()};
    case EmitShape::Sphere: break;
    }
    const Vec3 direction = random.OnUnitSphere();
    return {direction * (radius * disc.length()), direction};
}

float ParticleEmitter::SizeOf(const Particle& particle) const
{
    const float life = particle.age / particle.lifetime;
    const float scale = local ? std::abs(object().worldScale().y) : 1;
    return particle.size * scale * (sizeOverLife.keys.empty() ? DefaultSize(life) : sizeOverLife.Evaluate(life));
}

bool ParticleEmitter::IsAnyInView(const RenderQueue& queue, const Mat4& toWorld) const
{
    // A quad's corners lie half its size times the root of two from its centre. A mesh turns every way, so its
    // vertices lie as far as its box's farthest corner from its origin, times its size: that corner takes the larger
    // side of the box along each axis.
    const Bounds& shape = mesh ? mesh->bounds() : Bounds{};
    const float reach = mesh ? Max(Abs(shape.min), Abs(shape.max)).length() : 0.71f;
    // Turned inside out, so that the first particle sets both ends. Submit does not come here
    // without particles.
    Bounds around{Vec3::One() * std::numeric_limits<float>::max(), Vec3::One() * std::numeric_limits<float>::lowest()};
    for (const Particle& particle : particles) {
        const Vec3 centre = toWorld.TransformPoint(particle.position);
        const Vec3 corner = Vec3::One() * (SizeOf(particle) * reach);
        around = {Min(around.min, centre - corner), Max(around.max, centre + corner)};
    }
    return queue.IsInView(around);
}

void ParticleEmitter::Submit(RenderQueue& queue)
{
    if (particles.empty())
        return;
    const Mat4 toWorld = local ? queue.PoseOf(object()) : Mat4();
    if (!IsAnyInView(queue, toWorld))
        return;
    const Vec3 right = flat ? object().right() : queue.cameraRight();
    const Vec3 up = flat ? object().forward() : queue.cameraUp();
    // Room for the most that can live, so that the storage taken once serves every frame after.
    RenderQueue::Room each{4, 6};
    if (mesh) {
        each = {};
        for (const Geometry& slot : mesh->slots())
            each = {each.vertices + slot.vertices.size(), each.indices + slot.indices.size()};
    }
    // Repeated plays add bursts beyond mostAlive, so the living count can be the larger.
    const std::size_t most = std::max(particles.size(), static_cast<std::size_t>(mostAlive()));
    Geometry& geometry =
        queue.AddLoose(sharedMaterial(), texture, position(), 0, {each.vertices * most, each.indices * most});
    for (const Particle& particle : particles) {
        const Vec3 centre = toWorld.TransformPoint(particle.position);
        const Color color = particle.color * colorOverLife.Evaluate(particle.age / particle.lifetime);
        if (!mesh) {
            const float turn = particle.roll * kDegToRad;
            // `roll` turns the quad's half sides in its plane: at 0 they point right and up, at 90
            // degrees up and left.
            const Vec2 reach = Vec2{std::cos(turn), std::sin(turn)} * (SizeOf(particle) / 2);
            AddQuad(geometry, centre, right * reach.x + up * reach.y, up * reach.x - right * reach.y, color);
            continue;
        }
        // Taken from `phase`, the axis differs between particles yet stays the same for a
        // particle's whole life without being stored.
        const Vec3 axis{std::sin(particle.phase), std::cos(particle.phase), std::sin(particle.phase * 3)};
        const Mat4 pose = Mat4::FromPose(centre, Quat::AngleAxis(particle.roll, axis), Vec3::One() * SizeOf(particle));
        const std::size_t first = geometry.vertices.size();
        for (const Geometry& slot : mesh->slots())
            geometry.Append(slot, pose);
        for (Vertex& vertex : std::span(geometry.vertices).subspan(first))
            vertex.color = vertex.color * color;
    }
}
