#pragma once

#include "engine/scene/Scenes.h"

/// Owns the running scenes and swaps in the ones that were asked for.
class SceneDirector {
public:
    static SceneDirector& current();

    /// Starts with the persistent scene and an empty active one.
    void Start();
    void Request(std::string name, LoadMode mode, std::shared_ptr<SceneLoad> load);
    void RunRequests();
    void Activate(std::unique_ptr<Scene> scene, LoadMode mode);
    /// The persistent scene goes last, so that the others can still use its services.
    void UnloadAll();

    static std::unique_ptr<Scene> Build(const std::string& name, const DataNode& description);

    std::vector<std::unique_ptr<Scene>> running;
    Scene* activeScene = nullptr;
    Event<Scene&, LoadMode> onSceneLoaded;

private:
    struct Pending {
        std::string name;
        LoadMode mode;
        std::shared_ptr<SceneLoad> load;
        std::unique_ptr<Scene> scene;
    };

    /// True once the request is over.
    bool Advance(Pending& request);
    void UnloadOrdinaryScenes();

    std::vector<Pending> pending;
};
