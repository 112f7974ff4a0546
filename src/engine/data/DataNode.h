#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class SceneObject;

/// A mistake in the content. The message starts with the file and line.
class DataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// One value of a content file, which remembers where it was written. Immutable, and cheap to copy.
/// Asking it for what it is not (the items of a text, say) throws a `DataError`.
class DataNode {
public:
    struct Entry;

    /// An absent value: it tests false, and counts as null.
    DataNode() = default;

    static DataNode Parse(std::string_view yaml, const std::string& file = "<text>");
    /// New values, which report this one's file and line.
    DataNode MakeText(std::string text) const;
    DataNode MakeMap(std::vector<Entry> entries) const;

    explicit operator bool() const { return data != nullptr; }
    bool isNull() const;
    bool isText() const;
    bool isList() const;
    bool isMap() const;

    /// Any scalar as it was written, numbers included.
    const std::string& text() const;
    /// Null counts as an empty list and an empty map.
    std::span<const DataNode> items() const;
    std::span<const Entry> entries() const;
    /// Absent when the map lacks the key.
    DataNode operator[](std::string_view key) const;
    DataNode Require(std::string_view key) const;
    /// Fails on any other key.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    /// "!template" for `!template traps/door`.
    const std::string& tag() const;

    /// Reads the value as a field of that type would. References to objects are looked up from `scope`.
    template <class T>
    T As(SceneObject* scope = nullptr) const;
    /// The same for a key that may be absent.
    template <class T>
    T Get(std::string_view key, T fallback) const
    {
        const DataNode value = (*this)[key];
        return value ? value.As<T>() : fallback;
    }

    DataNode Without(std::string_view key) const;
    /// This with `overrides` laid over it: maps merge key by key, and anything else is replaced.
    DataNode MergedWith(const DataNode& overrides) const;
    /// This with each `$name` and `${name}` replaced by that entry of `parameters`.
    DataNode WithParameters(const DataNode& parameters) const;

    std::string ToText() const;
    /// "file:line".
    std::string where() const;
    [[noreturn]] void Fail(std::string_view message) const;
    /// For a mistake in the key that this value stands under, such as a misspelt field. A value that a template's
    /// `$name` brought in is reported on the line of the `$name`, not on that of the parameter that gave it.
    [[noreturn]] void FailAtKey(std::string_view message) const;

private:
    struct Data;
    friend class YamlReader;

    explicit DataNode(Data value);
    Data Sibling() const;
    /// This value, as put under a key by the `$name` that is `use`.
    DataNode PutAt(const DataNode& use) const;

    std::shared_ptr<const Data> data;
};

struct DataNode::Entry {
    std::string key;
    DataNode value;
};
