/*
 * Fetches a YAML bundle from the content or over the web, picks one named asset out of it and
 * hands that to a subclass. CoLoad checks and joins the path, waits for the download if there is
 * one, and passes the text to Unpack, which parses it and calls the virtual OnLoad. A failure on
 * the way is logged, and the component then does nothing more.
 */
#include "frontend/tools/ContentBundleLoader.h"

#include "engine/net/Http.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace {

/// Refuses per cent signs too, which a web server would turn back into dots.
bool StaysInside(const std::string& path)
{
    // Two dots are refused anywhere, not just as a folder: "pets/cat.yaml" passes, "../cat.yaml"
    // and "a..b.yaml" do not.
    return !path.starts_with('/') && path.find("..") == std::string::npos &&
           path.find_first_of(":%\\") == std::string::npos;
}

}  // namespace

void ContentBundleLoader::Describe(Fields<ContentBundleLoader>& fields)
{
    fields.Add("packagedFolder", &ContentBundleLoader::packagedFolder);
    fields.Add("bundleURL", &ContentBundleLoader::bundleURL);
    fields.Add("assetName", &ContentBundleLoader::assetName);
}

Routine ContentBundleLoader::CoLoad()
{
    if (!StaysInside(bundleURL)) {
        Log::Error("{}: the bundle \"{}\" is outside the packaged folder", DebugName(), bundleURL);
        co_return;
    }
    const std::string path = packagedFolder + "/" + bundleURL;
    Log::Info("Loading the bundle {}", path);
    // A colon in bundleURL has been refused above, so it is packagedFolder that decides between
    // the web and the content.
    if (path.find("://") != std::string::npos) {
        const auto download = Http::Get(path);
        co_await Http::WaitFor(download);
        if (download->succeeded())
            Unpack(download->body, path);
        else
            Log::Error("Failed to download the bundle {}: {}", path, download->error);
    } else if (Content::Find(path)) {
        Unpack(Content::ReadFile(path), path);
    } else {
        Log::Error("Failed to load the bundle {}: there is no such file", path);
    }
}

void ContentBundleLoader::Unpack(std::string_view bundle, const std::string& path)
{
    try {
        // A DataError from the parsing, the lookup or a conversion in OnLoad ends in the log here
        // and does not leave the routine.
        OnLoad(DataNode::Parse(bundle, path).Require(assetName));
    } catch (const DataError& error) {
        Log::Error("Failed to load the bundle {}", error.what());
    }
}

void MeshBundleLoader::Describe(Fields<MeshBundleLoader>& fields)
{
    fields.Inherit<ContentBundleLoader>();
    fields.Add("meshFilter", &MeshBundleLoader::meshFilter);
}

void MeshBundleLoader::OnLoad(const DataNode& asset)
{
    meshFilter->SetMesh(asset.As<std::shared_ptr<Mesh>>());
}
