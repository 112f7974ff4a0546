/*
 * Splits the compiler's spelling of a list of enum values into names, and looks names up by value.
 * The numbers are not read from the text but counted up from `firstValue`, one for each item.
 */
#include "engine/core/EnumNames.h"

#include <algorithm>
#include <cctype>

std::size_t detail::ParseEnumerators(std::string_view spelling, int firstValue, std::span<Enumerator> found)
{
    // The spelling ends in "<Colour::Red, Colour::Green, (Colour)2>]".
    spelling = spelling.substr(0, spelling.rfind('>'));
    std::size_t count = 0;
    for (int value = firstValue; !spelling.empty(); ++value) {
        const std::size_t end = std::min(spelling.find(", "), spelling.size());
        const std::string_view item = spelling.substr(0, end);
        // `Colour::Red` leaves `Red`; `(Colour)7` leaves `7`, whose leading digit marks a value
        // without a name.
        const std::string_view name = item.substr(item.find_last_of(":)< -") + 1);
        if (!name.empty() && !std::isdigit(static_cast<unsigned char>(name.front())))
            found[count++] = {value, name};
        // The last item has no separator after it, hence the limit.
        spelling.remove_prefix(std::min(end + 2, spelling.size()));
    }
    return count;
}

std::string_view detail::NameOf(int value, std::span<const Enumerator> enumerators)
{
    const auto match = std::ranges::find(enumerators, value, &Enumerator::value);
    return match == enumerators.end() ? std::string_view() : match->name;
}
