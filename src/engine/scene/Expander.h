#pragma once

#include "engine/scene/Component.h"

class TreeBuilder;

/// An authoring component: it turns a few lines of content into objects while its scene or template is built, and is
/// removed before anything wakes. Its own fields are read just before `Expand`, so they can refer to anything written
/// in the files and to what earlier expanders made. All other components' fields are read after the last `Expand`.
class Expander : public Component {
public:
    /// Adds objects, with `Build` or with the ordinary calls. Throw a `DataError` (`origin().Fail`) for bad data.
    virtual void Expand() = 0;
    /// Runs once every field of the whole tree has been read.
    virtual void Link() {}

protected:
    /// Adds a child as a `children:` entry of a content file would.
    SceneObject& Build(SceneObject& parent, const DataNode& description);
    SceneObject& Build(SceneObject& parent, std::string_view yaml);
    /// Applies more keys (components, `set:`, `children:`) to an object of the tree being built.
    void Overlay(SceneObject& target, const DataNode& description);
    /// Where this component was written.
    const DataNode& origin() const { return source; }
    /// The object above everything that is being built.
    SceneObject& tree() const;

private:
    friend class TreeBuilder;

    TreeBuilder* builder = nullptr;
    DataNode source;
};
