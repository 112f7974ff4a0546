#pragma once

#include "engine/data/Codecs.h"

/// A scene that a designer names: `{_path: ZupletsMenu}`.
class ScenePath {
public:
    static void Describe(Fields<ScenePath>& fields) { fields.Add("_path", &ScenePath::_path); }

    const std::string& path() const { return _path; }

private:
    std::string _path;
};
