#pragma once

#include "engine/data/Asset.h"

class Scene;

/// What has been read from the content so far, so that each file, asset and template is made once a run.
struct ContentStore {
    static ContentStore& current();

    ContentStore();
    ~ContentStore();

    std::map<std::string, DataNode, std::less<>> files;
    /// One path may be loaded as several classes, such as a texture and a sprite.
    std::map<std::string, std::vector<std::shared_ptr<Asset>>> assets;
    std::map<std::string, std::unique_ptr<Scene>, std::less<>> templates;
};

/// The file that `path` names, with its `params:` filled in from `arguments` and their defaults.
DataNode ReadParameterised(const DataNode& path, const DataNode& arguments = {});
DataNode FillParameters(const DataNode& file, const DataNode& arguments = {});
/// "door" for "traps/door".
std::string LastStep(std::string_view path);
