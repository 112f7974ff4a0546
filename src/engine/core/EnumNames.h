#pragma once

#include <array>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

struct Enumerator {
    int value;
    std::string_view name;
};

/// Enumerators are found by trying every value from -1 to this one. Specialise it for a larger enumeration.
template <class Enum>
inline constexpr int kLargestEnumerator = 40;

namespace detail {

/// The compiler spells the values out in this function's name: `Colour::Red`, or `(Colour)7` for one with no name.
template <auto... values>
constexpr const char* Spelling()
{
    return __PRETTY_FUNCTION__;
}

std::size_t ParseEnumerators(std::string_view spelling, int firstValue, std::span<Enumerator> found);

template <class Enum, int... indices>
std::span<const Enumerator> FindEnumerators(std::integer_sequence<int, indices...>)
{
    constexpr int first = std::is_signed_v<std::underlying_type_t<Enum>> ? -1 : 0;
    static Enumerator found[sizeof...(indices)];
    static const std::size_t count = ParseEnumerators(Spelling<static_cast<Enum>(first + indices)...>(), first, found);
    return {found, count};
}

std::string_view NameOf(int value, std::span<const Enumerator> enumerators);

}  // namespace detail

/// The enumerators of an `enum class`, in ascending order.
template <class Enum>
std::span<const Enumerator> Enumerators()
{
    return detail::FindEnumerators<Enum>(std::make_integer_sequence<int, kLargestEnumerator<Enum> + 2>());
}

/// Empty for a value that has no name.
template <class Enum>
std::string_view EnumName(Enum value)
{
    return detail::NameOf(static_cast<int>(value), Enumerators<Enum>());
}
