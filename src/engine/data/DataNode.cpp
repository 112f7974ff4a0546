/*
 * Parses YAML into a tree of immutable, shared nodes, and provides the lookups, merging and
 * `$name` substitution that assets and templates are built with. `YamlReader` converts the
 * library's nodes recursively and stamps each with its file and line. Operations that change
 * something edit a copy of the `Data` and wrap it in a new node, so other holders of the old one
 * notice nothing. Accessors asked for the wrong kind end in `Fail`, which throws a `DataError`
 * that starts with the place.
 */
#include "engine/data/DataNode.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

// `kind` says which of `text`, `items` and `entries` is in use, and the others must stay empty:
// `ToText` and `WithParameters` walk items and entries alike without asking for the kind.
struct DataNode::Data {
    enum class Kind { Null, Text, List, Map };

    std::shared_ptr<const std::string> file;
    int line = 0;
    // Where a `$name` put this value, if one did: the line of the key that it stands under.
    std::shared_ptr<const std::string> keyFile;
    int keyLine = 0;
    Kind kind = Kind::Null;
    std::string tag;
    std::string text;
    std::vector<DataNode> items;
    std::vector<Entry> entries;
};

/// Turns the parser's nodes into ours.
class YamlReader {
public:
    explicit YamlReader(const std::string& fileName) : file(std::make_shared<std::string>(fileName)) {}

    DataNode Read(const YAML::Node& node, int parentLine, int depth) const
    {
        using Kind = DataNode::Data::Kind;
        DataNode::Data data{file, node.IsNull() ? parentLine : node.Mark().line + 1};
        // Comes before any recursion, so an alias that contains itself ends in an error and not in
        // a stack overflow.
        if (depth > kMaxDepth)
            DataNode(data).Fail("nested too deeply; does an alias refer to itself?");
        // The parser gives `?` for an untagged plain value and `!` for a quoted one, so a tag of
        // one character means that none was written.
        if (node.Tag().size() > 1)
            data.tag = node.Tag();

        if (node.IsScalar()) {
            data.kind = Kind::Text;
            data.text = node.Scalar();
        } else if (node.IsSequence()) {
            data.kind = Kind::List;
            for (const YAML::Node& item : node)
                data.items.push_back(Read(item, data.line, depth + 1));
        } else if (node.IsMap()) {
            data.kind = Kind::Map;
            data.entries = ReadEntries(node, depth);
        }
        return DataNode(std::move(data));
    }

private:
    static constexpr int kMaxDepth = 100;

    std::vector<DataNode::Entry> ReadEntries(const YAML::Node& map, int depth) const
    {
        std::vector<DataNode::Entry> entries;
        const auto has = [&](const std::string& key) {
            return std::ranges::count(entries, key, &DataNode::Entry::key) > 0;
        };
        DataNode merged;
        for (const auto& pair : map) {
            const int line = pair.first.Mark().line + 1;
            const DataNode key = Read(pair.first, line, depth + 1);
            if (has(key.text()))
                key.Fail(fmt::format("\"{}\" is given twice", key.text()));
            const DataNode value = Read(pair.second, line, depth + 1);
            if (key.text() == "<<")
                merged = value;
            else
                entries.push_back({key.text(), value});
        }
        // Merged in after the loop, so the map's own keys win wherever `<<` stands: `{b: 3, <<:
        // {a: 1, b: 2}}` gives b 3 and a 1. A list under `<<` fails in `entries()`.
        for (const auto& entry : merged.entries())
            if (!has(entry.key))
                entries.push_back(entry);
        return entries;
    }

    std::shared_ptr<const std::string> file;
};

DataNode::DataNode(Data value) : data(std::make_shared<const Data>(std::move(value))) {}

DataNode DataNode::Parse(std::string_view yaml, const std::string& file)
{
    try {
        return YamlReader(file).Read(YAML::Load(std::string(yaml)), 1, 0);
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: broken YAML: {}", file, error.mark.line + 1, error.msg));
    }
}

// Carries over the file and line only, not the tag or the key's place. An absent node has neither,
// so what is made from it reports `<code>`.
DataNode::Data DataNode::Sibling() const
{
    return data ? Data{data->file, data->line} : Data{};
}

DataNode DataNode::MakeText(std::string text) const
{
    Data made = Sibling();
    made.kind = Data::Kind::Text;
    made.text = std::move(text);
    return DataNode(std::move(made));
}

DataNode DataNode::MakeMap(std::vector<Entry> entries) const
{
    Data made = Sibling();
    made.kind = Data::Kind::Map;
    made.entries = std::move(entries);
    return DataNode(std::move(made));
}

bool DataNode::isNull() const
{
    return !data || data->kind == Data::Kind::Null;
}
bool DataNode::isText() const
{
    return data && data->kind == Data::Kind::Text;
}
bool DataNode::isList() const
{
    return data && data->kind == Data::Kind::List;
}
bool DataNode::isMap() const
{
    return data && data->kind == Data::Kind::Map;
}

const std::string& DataNode::text() const
{
    if (!isText())
        Fail(fmt::format("expected a single value, found {:.60}", ToText()));
    return data->text;
}

std::span<const DataNode> DataNode::items() const
{
    if (isNull())
        return {};
    if (!isList())
        Fail(fmt::format("expected a list, found {:.60}", ToText()));
    return data->items;
}

std::span<const DataNode::Entry> DataNode::entries() const
{
    if (isNull())
        return {};
    if (!isMap())
        Fail(fmt::format("expected a map, found {:.60}", ToText()));
    return data->entries;
}

DataNode DataNode::operator[](std::string_view key) const
{
    const auto all = entries();
    // Searched from the back, so the last of several equal keys wins. `FillParameters` depends on
    // this to let arguments override defaults.
    const auto last = std::find_if(all.rbegin(), all.rend(), [key](const Entry& entry) { return entry.key == key; });
    return last == all.rend() ? DataNode() : last->value;
}

DataNode DataNode::Require(std::string_view key) const
{
    DataNode value = (*this)[key];
    // Only an absent key fails; one that is written with a null value passes.
    if (!value)
        Fail(fmt::format("\"{}\" is missing", key));
    return value;
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> keys) const
{
    for (const auto& [key, value] : entries())
        if (std::ranges::find(keys, key) == keys.end())
            value.FailAtKey(fmt::format("unknown key \"{}\"; expected one of {}", key, fmt::join(keys, ", ")));
}

const std::string& DataNode::tag() const
{
    // Static, because a reference is returned and an absent node has no `Data` to refer to.
    static const std::string none;
    return data ? data->tag : none;
}

DataNode DataNode::Without(std::string_view key) const
{
    // A node that lacks the key is returned as it is, sharing its data. Otherwise `MakeMap` builds
    // the result, which keeps the place but not the tag.
    if (!isMap() || !(*this)[key])
        return *this;
    std::vector<Entry> kept = data->entries;
    std::erase_if(kept, [key](const Entry& entry) { return entry.key == key; });
    return MakeMap(std::move(kept));
}

DataNode DataNode::MergedWith(const DataNode& overrides) const
{
    // A written `~` is present and so replaces the old value, while absent overrides change
    // nothing. Lists are replaced whole, but maps go deeper: `{a: {x: 1, y: 2}}` under `{a: {y:
    // 3}}` gives `{a: {x: 1, y: 3}}`.
    if (!isMap() || !overrides.isMap())
        return overrides ? overrides : *this;
    std::vector<Entry> merged = data->entries;
    for (const Entry& entry : overrides.entries()) {
        const auto old = std::ranges::find(merged, entry.key, &Entry::key);
        if (old == merged.end())
            merged.push_back(entry);
        else
            old->value = old->value.MergedWith(entry.value);
    }
    // The merged map reports the place of the overrides, while each value in it keeps its own.
    return overrides.MakeMap(std::move(merged));
}

namespace {

DataNode Parameter(const DataNode& parameters, std::string_view name, const DataNode& user)
{
    DataNode value = parameters[name];
    if (!value)
        user.Fail(fmt::format("unknown parameter \"{}\"", name));
    return value;
}

std::string Interpolate(std::string text, const DataNode& parameters, const DataNode& user)
{
    for (std::size_t start = text.find("${"); start != std::string::npos; start = text.find("${", start)) {
        const std::size_t end = text.find('}', start);
        if (end == std::string::npos)
            user.Fail("\"${\" is never closed");
        const std::string value = Parameter(parameters, text.substr(start + 2, end - start - 2), user).text();
        text.replace(start, end + 1 - start, value);
        // Steps over the inserted value, so a `${` inside it is not expanded in turn. For `a${n}b`
        // with n as 12, characters 1 to 4 are replaced, the text is `a12b` and the search goes on
        // at 3.
        start += value.size();
    }
    return text;
}

}  // namespace

DataNode DataNode::WithParameters(const DataNode& parameters) const
{
    if (isNull() || (isText() && data->text.find('$') == std::string::npos))
        return *this;

    Data filled = *data;
    // A bare `$name` stands for the whole value, which may be a list or a map; `${name}` is filled
    // in within a text and needs a single value.
    if (filled.text.starts_with('$') && !filled.text.starts_with("${")) {
        DataNode value = Parameter(parameters, filled.text.substr(1), *this);
        // For a tagged text such as `!template $door` only the text is swapped, so that the tag
        // and the line of the use survive.
        if (filled.tag.empty() || !value.isText())
            return value.PutAt(*this);
        filled.text = value.text();
    }
    filled.text = Interpolate(std::move(filled.text), parameters, *this);
    for (DataNode& item : filled.items)
        item = item.WithParameters(parameters);
    // Keys are filled in too, but only from `${name}`; a bare `$name` in a key stays as written.
    for (Entry& entry : filled.entries)
        entry = {Interpolate(entry.key, parameters, entry.value), entry.value.WithParameters(parameters)};
    return DataNode(std::move(filled));
}

// Not meant to be parsed again, as texts are not quoted. `ReadAsset` also uses it in the key of
// inline assets, so leaving details out here would make different assets share one.
std::string DataNode::ToText() const
{
    if (isNull())
        return "~";
    if (isText())
        return data->tag.empty() ? data->text : data->tag + ' ' + data->text;

    std::vector<std::string> pieces;
    for (const DataNode& item : data->items)
        pieces.push_back(item.ToText());
    for (const auto& [key, value] : data->entries)
        pieces.push_back(key + ": " + value.ToText());
    const std::string joined = fmt::to_string(fmt::join(pieces, ", "));
    return isList() ? '[' + joined + ']' : '{' + joined + '}';
}

std::string DataNode::where() const
{
    return data && data->file ? fmt::format("{}:{}", *data->file, data->line) : "<code>";
}

void DataNode::Fail(std::string_view message) const
{
    throw DataError(fmt::format("{}: {}", where(), message));
}

void DataNode::FailAtKey(std::string_view message) const
{
    // Only `PutAt` sets `keyFile`; for other values the key is reported at the value's own line.
    if (!data || !data->keyFile)
        Fail(message);
    throw DataError(fmt::format("{}:{}: {}", *data->keyFile, data->keyLine, message));
}

DataNode DataNode::PutAt(const DataNode& use) const
{
    if (!data || !use.data)
        return *this;
    Data placed = *data;
    placed.keyFile = use.data->file;
    placed.keyLine = use.data->line;
    return DataNode(std::move(placed));
}
