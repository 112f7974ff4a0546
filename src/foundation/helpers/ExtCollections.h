#pragma once

#include "engine/core/NameHash.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

inline namespace ExtensionMethods {

namespace ExtIEnumerable {

/// `first` to `last`, both included; empty when `last` is the smaller.
inline std::vector<int> To(int first, int last)
{
    std::vector<int> numbers(static_cast<std::size_t>(std::max(last - first + 1, 0)));
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

/// For a list of pointers to things that have a `Clone()`.
template <class Pointer>
std::vector<Pointer> Clone(const std::vector<Pointer>& list)
{
    std::vector<Pointer> clones;
    for (const Pointer& element : list)
        clones.push_back(element->Clone());
    return clones;
}

}  // namespace ExtIEnumerable

namespace ExtArray {

template <class T>
std::vector<T> RemoveAt(std::vector<T> source, int index)
{
    source.erase(source.begin() + index);
    return source;
}

template <class T>
std::vector<T> SubArray(const std::vector<T>& data, int index, int length)
{
    return std::vector<T>(data.begin() + index, data.begin() + index + length);
}

template <class List>
bool ContainsNullElements(const List& list)
{
    return std::ranges::any_of(list, [](const auto& element) { return !element; });
}

}  // namespace ExtArray

namespace ExtString {

constexpr bool CompareHashed(std::string_view text, std::string_view other)
{
    return NameHash(text) == NameHash(other);
}

}  // namespace ExtString

namespace ExtStringBuilder {

inline void AppendTabs(std::string& text, int numTabs)
{
    text.append(static_cast<std::size_t>(std::max(numTabs, 0)), '\t');
}

}  // namespace ExtStringBuilder

}  // namespace ExtensionMethods
