/*
 * Loads, activates, unloads and searches scenes. A queued load waits in `pending` until
 * RunRequests builds it and, once activation is allowed, hands it to Activate; LoadNow builds and
 * activates within the call. Both paths end in `running`, the list that the searches walk, whose
 * first entry is the persistent scene that unloading leaves in place. Start has to run first,
 * since the active scene and that first entry come from it.
 */
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneDirector.h"
#include "engine/scene/TreeBuilder.h"

namespace {

DataNode SceneFile(const std::string& name)
{
    // The "scenes/" path wins when both files exist, and is also the one asked for when neither
    // does.
    const std::string shipped = "scenes/" + name;
    return Content::Data(Content::Find(shipped + ".yaml") || !Content::Find(name + ".yaml") ? shipped : name);
}

// Visits parents before their children, but not `parent` itself. With Search::Active, a
// switched-off child hides its whole subtree.
template <class Visit>
void ForEachObjectBelow(const SceneObject& parent, Search search, const Visit& visit)
{
    for (int i = 0; i < parent.childCount(); ++i) {
        SceneObject& child = parent.child(i);
        if (search == Search::All || child.activeSelf()) {
            visit(child);
            ForEachObjectBelow(child, search, visit);
        }
    }
}

}  // namespace

Scene::Scene(std::string name, Kind kind)
    : sceneName(std::move(name)), top(Lifecycle::MakeHolder(kind == Kind::Playable ? this : nullptr))
{}

Scene::~Scene() = default;

void SceneDirector::Start()
{
    // The order matters: UnloadOrdinaryScenes keeps the front entry, and the last one made here
    // stays active.
    for (const char* name : {"persistent", ""}) {
        activeScene = running.emplace_back(std::make_unique<Scene>(name)).get();
        Lifecycle::current().StartRunning(activeScene->holder());
    }
}

std::unique_ptr<Scene> SceneDirector::Build(const std::string& name, const DataNode& description)
{
    auto scene = std::make_unique<Scene>(name);
    TreeBuilder(scene->holder()).BuildScene(name, description);
    return scene;
}

void SceneDirector::Request(std::string name, LoadMode mode, std::shared_ptr<SceneLoad> load)
{
    pending.push_back({std::move(name), mode, std::move(load), nullptr});
}

void SceneDirector::RunRequests()
{
    // Requests made by the scenes that wake here wait for the next frame.
    std::vector<Pending> requests = std::exchange(pending, {});
    std::erase_if(requests, [this](Pending& request) { return Advance(request); });
    // Requests still held back go ahead of those made during this pass, so the queue keeps its
    // order.
    pending.insert(pending.begin(), std::move_iterator(requests.begin()), std::move_iterator(requests.end()));
}

// True once the request is finished and can leave the queue. A scene held back by
// `allowActivation` stays in the request, so later calls skip the build. If the build leaves no
// scene, the load is still marked done, which lets WaitFor end.
bool SceneDirector::Advance(Pending& request)
{
    if (!request.scene) {
        Guarded(nullptr, "loading a scene", [&] { request.scene = Build(request.name, SceneFile(request.name)); });
        request.load->progress = 0.9f;
        if (request.scene)
            request.load->built = request.scene->holder();
    }
    if (request.scene) {
        if (!request.load->allowActivation)
            return false;
        Activate(std::move(request.scene), request.mode);
    }
    request.load->progress = 1;
    request.load->isDone = true;
    return true;
}

void SceneDirector::Activate(std::unique_ptr<Scene> scene, LoadMode mode)
{
    Scene& loaded = *scene;
    if (mode == LoadMode::Replace) {
        // Unloading comes before the new scene joins `running`, or it would be removed with the
        // rest. `activeScene` is set before StartRunning, so parentless objects created by waking
        // hooks land in the new scene.
        UnloadOrdinaryScenes();
        activeScene = &loaded;
    }
    running.push_back(std::move(scene));
    Lifecycle::current().StartRunning(loaded.holder());
    onSceneLoaded(loaded, mode);
}

void SceneDirector::UnloadOrdinaryScenes()
{
    // The active scene goes last: it takes the objects that the others create as they end.
    Lifecycle& lifecycle = Lifecycle::current();
    // With persistent, A and an added B running, B ends first, then A, and the persistent scene
    // becomes the active one.
    while (running.size() > 1) {
        lifecycle.DestroyNow(running.back()->holder());
        lifecycle.Bury(std::move(running.back()));
        running.pop_back();
    }
    activeScene = running.front().get();
}

void SceneDirector::UnloadAll()
{
    UnloadOrdinaryScenes();
    Lifecycle::current().DestroyNow(activeScene->holder());
    // Cleared last, to drop requests made by the ending hooks too.
    pending.clear();
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string name, LoadMode mode)
{
    auto load = std::make_shared<SceneLoad>();
    SceneDirector::current().Request(std::move(name), mode, load);
    return load;
}

void Scenes::LoadNow(std::string name, LoadMode mode)
{
    // `name` is not moved, because SceneFile reads it in the same call and argument order is
    // unspecified.
    LoadNow(name, SceneFile(name), mode);
}

void Scenes::LoadNow(std::string name, const DataNode& description, LoadMode mode)
{
    // The build completes before Activate starts, so if it throws, the running scenes are
    // untouched.
    SceneDirector::current().Activate(SceneDirector::Build(name, description), mode);
}

// Takes the pointer by value so that the coroutine keeps the load alive while suspended.
Routine Scenes::WaitFor(std::shared_ptr<SceneLoad> load)
{
    while (!load->isDone)
        co_await NextFrame();
}

Scene& Scenes::active()
{
    return *SceneDirector::current().activeScene;
}

std::span<const std::unique_ptr<Scene>> Scenes::all()
{
    // A view of the list itself: loading or unloading a scene can invalidate it.
    return SceneDirector::current().running;
}

Event<Scene&, LoadMode>& Scenes::onSceneLoaded()
{
    return SceneDirector::current().onSceneLoaded;
}

std::vector<Described*> Scenes::FindComponents(detail::ComponentTest test, Search search)
{
    std::vector<Described*> found;
    for (const auto& scene : all())
        std::ranges::copy(scene->holder().FindAllBelow(test, search), std::back_inserter(found));
    return found;
}

Described* Scenes::FindComponent(detail::ComponentTest test, Search search)
{
    for (const auto& scene : all())
        if (Described* found = scene->holder().FindBelow(test, search))
            return found;
    return nullptr;
}

// For "Level/Door", looks at any depth for an object named "Level" and passes "/Door", slash
// included, to its Find. A "Level" without that child does not end the search. `search` limits
// only the first name, as Find also returns inactive objects.
Ref<SceneObject> Scenes::FindObject(std::string_view path, Search search)
{
    const std::string_view name = path.substr(0, path.find('/'));
    Ref<SceneObject> found;
    for (const auto& scene : all()) {
        ForEachObjectBelow(scene->holder(), search, [&](SceneObject& object) {
            if (!found && object.name() == name)
                found = object.Find(path.substr(name.size()));
        });
    }
    return found;
}
