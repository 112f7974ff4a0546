/*
 * Turns layer names into indices and masks. An index is the name's position in the settings list,
 * so reordering that list renumbers the layers. Names from code and from content go through the
 * same lookup.
 */
#include "engine/scene/Layers.h"

#include "engine/core/PerRun.h"
#include "engine/data/Asset.h"

#include <fmt/format.h>

namespace {

const std::vector<std::string>& Names()
{
    static PerRun<std::vector<std::string>> names;
    // Loaded on first use. The length is checked before anything is stored, so a list that is too
    // long is not kept.
    if (names->empty()) {
        const DataNode list = Content::Data("settings/layers").Require("layers");
        if (list.items().size() > Layers::kCount)
            list.Fail("there can be 32 layers at most");
        *names = list.As<std::vector<std::string>>();
    }
    return *names;
}

}  // namespace

int Layers::Index(std::string_view name)
{
    // Wrapped in a node so that Read can look it up and report an unknown name.
    return Read(DataNode().MakeText(std::string(name)));
}

int Layers::Read(const DataNode& name)
{
    const auto found = std::ranges::find(Names(), name.text());
    if (found == Names().end())
        name.Fail(fmt::format("unknown layer \"{}\"; expected one of {}", name.text(), fmt::join(Names(), ", ")));
    return static_cast<int>(found - Names().begin());
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names)
{
    LayerMask mask;
    for (const std::string_view name : names)
        mask = mask | Only(Layers::Index(name));
    return mask;
}

void Codec<LayerMask>::Read(LayerMask& mask, const DataNode& node, SceneObject*)
{
    if (node.isMap()) {
        node.AllowOnly({"except"});
        // The inner value may take any form accepted here: excepting an empty list gives every
        // layer.
        mask = ~node["except"].As<LayerMask>();
    } else if (node.isText()) {
        // "all" is tested before the names are searched.
        mask = node.text() == "all" ? LayerMask::All() : LayerMask::Only(Layers::Read(node));
    } else {
        mask = {};
        // Entries are read recursively and joined, so duplicates do no harm.
        for (const DataNode& name : node.items())
            mask = mask | name.As<LayerMask>();
    }
}
