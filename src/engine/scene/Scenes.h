#pragma once

#include "engine/scene/Component.h"

/// A set of objects that are loaded and unloaded together.
class Scene final : public Tracked {
public:
    /// A template hangs in a scene of its own, which never runs.
    enum class Kind { Playable, Template };

    explicit Scene(std::string name, Kind kind = Kind::Playable);
    ~Scene() override;

    const std::string& name() const { return sceneName; }
    std::vector<Ref<SceneObject>> roots() const { return top->children(); }
    /// The hidden object above the roots: search from it, but never change it.
    SceneObject& holder() const { return *top; }

private:
    std::string sceneName;
    std::unique_ptr<SceneObject> top;
};

enum class LoadMode { Replace, Additive };

/// A scene on its way in.
struct SceneLoad {
    /// While this is false the scene waits at progress 0.9, built but with no hook run.
    bool allowActivation = true;
    float progress = 0;
    /// The scene is running, or its content was wrong and the error is in the log.
    bool isDone = false;
    /// What holds the scene's objects, from when it is built.
    Ref<SceneObject> built;
};

/// The loaded scenes. A scene's name is its file under content/scenes, or failing that any content path.
namespace Scenes {

/// Takes effect at the end of the frame.
std::shared_ptr<SceneLoad> Load(std::string name, LoadMode mode = LoadMode::Replace);
/// Loads between frames, for the host's first scene and for tests. Throws a `DataError` for wrong content.
void LoadNow(std::string name, LoadMode mode = LoadMode::Replace);
/// The same from a description that is not in a file.
void LoadNow(std::string name, const DataNode& description, LoadMode mode = LoadMode::Replace);
/// Waits until the load is done.
Routine WaitFor(std::shared_ptr<SceneLoad> load);

/// The scene that was last loaded as a replacement, where new objects go.
Scene& active();
/// Every running scene, the persistent one first.
std::span<const std::unique_ptr<Scene>> all();

/// After the new objects' `OnCreate` and before their `OnBegin`.
Event<Scene&, LoadMode>& onSceneLoaded();

std::vector<Described*> FindComponents(detail::ComponentTest test, Search search);
/// The first of those, without gathering the rest.
Described* FindComponent(detail::ComponentTest test, Search search);

template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::Active)
{
    return detail::AllAs<T>(FindComponents(&detail::IsA<T>, search));
}

template <class T>
Ref<T> Find(Search search = Search::Active)
{
    return detail::AsRef<T>(FindComponent(&detail::IsA<T>, search));
}

/// The first object of that name at any depth; "Door/Leaf" goes on from there by child names.
Ref<SceneObject> FindObject(std::string_view path, Search search = Search::Active);

}  // namespace Scenes
