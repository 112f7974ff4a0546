/*
 * Builds the game's scenes and templates and gathers the source text, so that the content tests
 * can search both. The constructor reads the code first, because the templates it names are looked
 * up there, and collects the tops of the trees last, once the templates have been loaded.
 */
#include "Catalogue.h"

#include "engine/data/ContentStore.h"
#include "engine/scene/TreeBuilder.h"

#include <fstream>
#include <regex>

namespace fs = std::filesystem;

namespace {

/// What a level may be made of, whether or not one is yet.
constexpr std::array kLevelKit{"traps", "items", "viruses"};
/// What a first scene may choose in place of the browsers.
constexpr std::array kOtherControllers{"services/controllers_lan", "services/controllers_pads"};

std::string ReadAllBelow(const fs::path& folder)
{
    std::ostringstream text;
    // Empty files must be skipped: inserting an empty buffer sets the stream's failbit, after
    // which the text of all later files would be dropped.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.file_size() > 0)
            text << std::ifstream(entry.path()).rdbuf();
    return std::move(text).str();
}

/// The other files of the kit only make sense inside these.
bool IsPlaceable(const std::string& path)
{
    return path.find("/parts/") == std::string::npos && path.find("/animators/") == std::string::npos;
}

}  // namespace

Catalogue::Catalogue() : TestParty(Players{2})
{
    for (const char* folder : {"src", "phone", "content/shaders"})
        code += ReadAllBelow(contentFolder().parent_path() / folder);

    for (const std::string& path : Content::List("scenes"))
        if (!path.ends_with(".solution"))
            EXPECT_NO_THROW(BuildScene(path));
    for (const char* path : kOtherControllers)
        EXPECT_NO_THROW(Content::Template(path));
    for (const char* folder : kLevelKit) {
        for (const std::string& path : Content::List(folder))
            if (IsPlaceable(path))
                EXPECT_NO_THROW(Content::Template(path));
    }
    // Finds only paths written out as a literal in the call; one put together at run time does not
    // match.
    for (const std::string& path : InCode(R"re(Content::Template\("([\w/]+)"\))re"))
        EXPECT_NO_THROW(Content::Template(path));

    for (const auto& [path, scene] : ContentStore::current().templates)
        tops.emplace(path, scene->holder());
}

Catalogue::~Catalogue() = default;

void Catalogue::BuildScene(const std::string& path)
{
    // The scene is held by pointer, so this reference and the holder stay valid as the list grows.
    Scene& scene = *scenes.emplace_back(std::make_unique<Scene>(path, Scene::Kind::Template));
    TreeBuilder(scene.holder()).BuildScene(path, Content::Data(path));
    tops.emplace(path, scene.holder());
}

fs::path Catalogue::contentFolder()
{
    // From content/scenes/boot.yaml, the first parent is content/scenes and the second is content.
    return Content::Find("scenes/boot.yaml")->parent_path().parent_path();
}

std::set<std::string> Catalogue::InCode(const std::string& pattern) const
{
    const std::regex expression(pattern);
    std::set<std::string> found;
    // The iterator refers to both the text and the expression, so neither may be a temporary.
    // Repeated names fall together in the set.
    for (std::sregex_iterator match(code.begin(), code.end(), expression), end; match != end; ++match)
        found.insert((*match)[1]);
    return found;
}
