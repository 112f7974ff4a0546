// Draws a scene or a template off screen and saves the picture.

#include "engine/data/ContentRoots.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcess.h"
#include "engine/scene/Scenes.h"
#include "host/RegisterGame.h"

#include <fmt/core.h>

#include <unistd.h>

namespace {

// A fixed time step, so that half a second is 30 frames however long they take to draw.
constexpr double kFrame = 1.0 / 60;
constexpr const char* kUsage = R"(Usage: zuplets_shot SCENE OUT.png [SECONDS [YAW [PITCH]]]

Runs a scene, a template or a fixture ("fixtures/diorama") for SECONDS (0.5) and saves what the screen shows.
With no camera in it, or given YAW (20) or PITCH (25), a camera is added that takes in all of its meshes.
)";

/// Saves and preferences of the run, which nobody wants afterwards.
struct ScratchFolder {
    ScratchFolder() { std::filesystem::create_directories(path); }
    ~ScratchFolder()
    {
        // A failed removal is ignored, since a destructor must not throw.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    // The process id keeps runs at the same time apart.
    std::filesystem::path path = BuildFolder() / fmt::format("shot-{}", getpid());
};

// Joins the bounds of all mesh renderers, then backs the new camera away from their centre until
// the box fits. With no meshes it frames a default box at the origin.
void AddFramingCamera(float yaw, float pitch)
{
    std::optional<Bounds> all;
    for (const Ref<MeshRenderer>& renderer : Scenes::FindAll<MeshRenderer>()) {
        const Bounds bounds = renderer->bounds();
        all = all ? Bounds{Min(all->min, bounds.min), Max(all->max, bounds.max)} : bounds;
    }
    const Bounds subject = all.value_or(Bounds::Around({}, Vec3::One() * 3));
    // Cameras without a target are switched off before the new one exists, so that it is not
    // switched off with them.
    for (const Ref<Camera>& other : Scenes::FindAll<Camera>())
        other->SetEnabled(other->target != nullptr);

    const Ref<SceneObject> object = SceneObject::Create("Framing camera");
    const Ref<Camera> camera = object->AddComponent<Camera>();
    object->AddComponent<PostProcess>();
    camera->fieldOfView = 30;
    object->SetEulerAngles({pitch, yaw, 0});

    // The factor 0.9 leaves a margin around the subject.
    const float slope = std::tan(camera->fieldOfView * kDegToRad / 2) * 0.9f;
    const auto reach = [&](Vec3 axis) { return Dot(Abs(axis), subject.extents()); };
    // The width is divided by the aspect ratio to compare it with the height; the larger one
    // decides.
    const float distance = std::max(reach(object->up()), reach(object->right()) / camera->aspect()) / slope;
    object->SetPosition(subject.center() - object->forward() * (distance + reach(object->forward()) / 2));
}

int Shoot(const std::vector<std::string>& arguments)
{
    // Arguments left out at the end take their fallback. Text that is no number throws, and main
    // reports it.
    const auto number = [&](std::size_t index, float fallback) {
        return index < arguments.size() ? std::stof(arguments[index]) : fallback;
    };
    // Declared before the engine and so destroyed after it: the folder outlasts whatever the
    // engine still writes on shutdown.
    const ScratchFolder scratch;
    EngineConfig config{
        .contentRoots = DefaultContentRoots(), .dataFolder = scratch.path, .registerClasses = &RegisterGame};
    config.contentRoots.push_back(SourceFolder() / "tests");
    Engine engine(std::move(config));

    Scenes::LoadNow(arguments[0]);
    // Even 0 seconds run one frame.
    for (int frame = std::max(RoundToInt(number(2, 0.5f) / float(kFrame)), 1); frame > 0; --frame)
        engine.RunFrame(kFrame);
    // Done after the run, so that the meshes are framed where they have ended up. More than three
    // arguments mean that YAW was given.
    if (!Camera::main() || arguments.size() > 3)
        AddFramingCamera(number(3, 20), number(4, 25));

    Graphics& graphics = Engine::Get<Graphics>();
    if (!graphics.Capture().SavePng(arguments[1]))
        throw std::runtime_error("Cannot write " + arguments[1]);
    fmt::print("{}: {} draw calls before batching, {} triangles\n", arguments[1], graphics.stats().drawCalls,
               graphics.stats().triangles);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // The count includes the program's name: SCENE and OUT.png are required, three more are
    // optional.
    if (argc < 3 || argc > 6) {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    try {
        return Shoot({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
