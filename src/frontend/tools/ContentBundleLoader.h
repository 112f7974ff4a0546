#pragma once

#include "engine/scene/Component.h"

class MeshRenderer;

/// Loads one asset from a bundle: a YAML file that maps names to assets' data. It is only ever read as data.
class ContentBundleLoader : public Component {
public:
    static constexpr std::string_view host = "http://localhost:8887";

    static void Describe(Fields<ContentBundleLoader>& fields);

    void OnBegin() override { StartRoutine(CoLoad()); }

protected:
    virtual void OnLoad(const DataNode& /*asset*/) {}

private:
    Routine CoLoad();
    void Unpack(std::string_view bundle, const std::string& path);

    /// A folder of the content, or a web address.
    std::string packagedFolder = "bundles";
    /// A path inside that folder, with its ending.
    std::string bundleURL;
    std::string assetName;
};

class MeshBundleLoader final : public ContentBundleLoader {
public:
    static void Describe(Fields<MeshBundleLoader>& fields);

private:
    void OnLoad(const DataNode& asset) override;

    Ref<MeshRenderer> meshFilter;
};
