#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

/// The values for the `{name}` marks in a text.
using TextParameters = std::map<std::string, std::string, std::less<>>;

/// The texts of content/texts, by term.
namespace Localization {

inline constexpr std::array<std::string_view, 6> kLanguages = {"de", "en", "es", "fr", "it", "pt"};
inline constexpr std::string_view kFallbackLanguage = "en";

/// The code that was last set, "en" at first.
const std::string& language();
/// Any code is kept; one that has no texts shows the English ones. Every `UiText` follows at once.
void SetLanguage(std::string code);

bool HasTerm(std::string_view term, std::string_view language);
/// A mark without a parameter stays as it is. An unknown term is logged as an error once, and stands for itself.
std::string Translate(std::string_view term, const TextParameters& parameters = {});
/// The same into storage that the caller keeps, for what runs every frame.
void TranslateInto(std::string_view term, const TextParameters& parameters, std::string& text);

}  // namespace Localization
