/*
 * Builds a face as SVG text from a user id, without storing anything. The id seeds a generator,
 * whose draws pick one entry from each table of parts. That makes 8 * 5 * 2 * 4 * 4 = 1280 faces,
 * so two ids can share one.
 */
#include "phonelink/Avatar.h"

#include <fmt/core.h>

#include <array>
#include <random>

namespace phonelink {
namespace {

struct Palette {
    const char* background;
    const char* fur;
};

// Muted, so that the player's own colour around the picture stands out.
constexpr std::array kPalettes = {
    Palette{"#FFE9C7", "#E8A87C"}, Palette{"#DDF1FF", "#8FB8E0"}, Palette{"#E2F6DF", "#8CC7A1"},
    Palette{"#FCE3EE", "#E39BB8"}, Palette{"#ECE5FB", "#AC9CDB"}, Palette{"#FFF6CC", "#E9C968"},
    Palette{"#DCF5F3", "#79C5C2"}, Palette{"#F3E9E1", "#B99A85"},
};

// No fill here: ears and heads take the fur colour from the group that DrawAvatar puts them in.
constexpr std::array kEars = {
    R"(<circle cx="25" cy="28" r="13"/><circle cx="75" cy="28" r="13"/>)",
    R"(<path d="M17 48L20 13L46 28ZM83 48L80 13L54 28Z"/>)",
    R"(<ellipse cx="36" cy="22" rx="8" ry="17"/><ellipse cx="64" cy="22" rx="8" ry="17"/>)",
    R"(<rect x="47.5" y="14" width="5" height="16"/><circle cx="50" cy="13" r="7"/>)",
    R"(<circle cx="37" cy="25" r="9"/><circle cx="50" cy="20" r="10"/><circle cx="63" cy="25" r="9"/>)",
};

constexpr std::array kHeads = {
    R"(<ellipse cx="50" cy="62" rx="38" ry="37"/>)",
    R"(<rect x="15" y="27" width="70" height="80" rx="22"/>)",
};

// The group around eyes and mouths gives a dark fill and stroke. A part overrides the fill with
// none to be a bare line, or with white.
constexpr std::array kEyes = {
    R"(<circle cx="36" cy="55" r="5.5"/><circle cx="64" cy="55" r="5.5"/>)",
    R"(<path fill="none" d="M29 57Q36 47 43 57M57 57Q64 47 71 57"/>)",
    R"(<circle cx="36" cy="55" r="5.5"/><path fill="none" d="M57 56Q64 50 71 56"/>)",
    R"(<circle fill="#FFF" cx="35" cy="54" r="11"/><circle fill="#FFF" cx="65" cy="54" r="11"/>)"
    R"(<circle cx="37" cy="55" r="2.5"/><circle cx="63" cy="55" r="2.5"/>)",
};

constexpr std::array kMouths = {
    R"(<path fill="none" d="M40 72Q50 82 60 72"/>)",
    R"(<path fill="#FFF" d="M38 71H62Q60 84 50 84Q40 84 38 71Z"/>)",
    R"(<path fill="none" d="M38 73Q44 81 50 73Q56 81 62 73"/>)",
    R"(<ellipse cx="50" cy="76" rx="3.5" ry="4.5"/>)",
};

}  // namespace

std::string DrawAvatar(std::string_view uid, int size)
{
    std::seed_seq seed(uid.begin(), uid.end());
    // The standard fixes the output of both seed_seq and mt19937, but not that of its
    // distributions; the plain remainder in pick keeps faces the same across libraries.
    std::mt19937 random(seed);
    const auto pick = [&random](const auto& choices) { return choices[random() % choices.size()]; };
    // The order of the picks and the table sizes decide the face. Drawing the ears first, or
    // adding a ninth palette, would change the pictures of existing ids. Separate statements also
    // fix the order, which function arguments would not.
    const Palette palette = pick(kPalettes);
    const char* ears = pick(kEars);
    const char* head = pick(kHeads);
    const char* eyes = pick(kEyes);
    const char* mouth = pick(kMouths);
    // Later shapes cover earlier ones, so the head hides the base of the ears and the features lie
    // on top. The view box stays at 100, and size only scales the result.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 100 100">)"
                       R"(<rect width="100" height="100" fill="{1}"/><g fill="{2}">{3}{4}</g>)"
                       R"(<g fill="#33304A" stroke="#33304A" stroke-width="3.5" stroke-linecap="round" )"
                       R"(stroke-linejoin="round">{5}{6}</g></svg>)",
                       size, palette.background, palette.fur, ears, head, eyes, mouth);
}

}  // namespace phonelink
