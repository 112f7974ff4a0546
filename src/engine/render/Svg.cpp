/*
 * Picks values out of an SVG's text by searching it, without parsing the XML; the views it returns
 * point into the caller's text.
 */
#include "engine/render/Svg.h"

#include <cctype>
#include <charconv>
#include <string>

std::string_view Svg::RootAttribute(std::string_view svg, std::string_view name)
{
    const std::size_t start = svg.find("<svg");
    if (start == std::string_view::npos)
        return {};
    const std::string_view element = svg.substr(start, svg.find('>', start) - start);
    const std::string key = std::string(name) + '=';
    for (std::size_t at = element.find(key); at != std::string_view::npos; at = element.find(key, at + 1)) {
        const std::string_view quoted = element.substr(at + key.size());
        // The space required before the name keeps a search for "slice" from matching inside
        // "data-slice". The value runs to the next character like the one that opened it.
        if (std::isspace(static_cast<unsigned char>(element[at - 1])) && !quoted.empty())
            return quoted.substr(1, quoted.find(quoted[0], 1) - 1);
    }
    return {};
}

std::vector<float> Svg::Numbers(std::string_view list)
{
    std::vector<float> numbers;
    for (std::size_t at = 0; (at = list.find_first_not_of(" ,", at)) != std::string_view::npos;) {
        float number = 0;
        const auto [end, error] = std::from_chars(list.data() + at, list.data() + list.size(), number);
        // For "24px", 24 is stored, then the next round fails at "p" and ends the list.
        if (error != std::errc())
            break;
        numbers.push_back(number);
        at = static_cast<std::size_t>(end - list.data());
    }
    return numbers;
}
