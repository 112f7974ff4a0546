/*
 * Tells a pad's button numbering from its name, ignoring case; a name with neither word in it,
 * even an empty one, counts as Ds4.
 */
#include "engine/input/PadLayout.h"

PadLayout PadLayoutOf(std::string_view padName)
{
    std::string name(padName);
    // Taken as unsigned char, since tolower is undefined for negative values, which non-ASCII
    // bytes can be.
    std::ranges::transform(name, name.begin(),
                           [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    const bool isXbox = name.find("gamepad") != std::string::npos || name.find("xbox") != std::string::npos;
    return isXbox ? PadLayout::Xbox : PadLayout::Ds4;
}
