/*
 * Looks terms up in the current language, then in English, and fills in their marks. Each
 * language's texts are loaded at the first lookup and kept in `state`, so changing the language
 * only stores a code.
 */
#include "engine/ui/Localization.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/data/Asset.h"

#include <set>

namespace Localization {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

struct State {
    std::string language{kFallbackLanguage};
    std::map<std::string, Texts, std::less<>> loaded;
    std::set<std::string, std::less<>> reportedTerms;
};

PerRun<State> state;

const Texts& TextsOf(std::string_view language)
{
    // References into the map stay valid as further languages are added.
    if (const auto known = state->loaded.find(language); known != state->loaded.end())
        return known->second;
    Texts texts;
    if (std::ranges::find(kLanguages, language) != kLanguages.end())
        texts = Content::Data(fmt::format("texts/{}", language)).As<Texts>();
    // An unlisted code gets an empty entry, without asking for a file.
    return state->loaded[std::string(language)] = std::move(texts);
}

/// One pass, so that braces in a player's name are never taken for a mark.
void Substitute(std::string_view text, const TextParameters& parameters, std::string& result)
{
    result.clear();
    while (true) {
        const std::size_t open = text.find('{');
        const std::size_t close = text.find('}', open);
        // With no opening brace `open` is npos, and so is `close`: one test covers both plain text
        // and an unclosed mark.
        if (close == std::string_view::npos) {
            result.append(text);
            return;
        }
        // In "Hi {name}!" the braces are at 3 and 8, so the key is the 4 characters from 4; "!" is
        // left for the next round.
        const auto parameter = parameters.find(text.substr(open + 1, close - open - 1));
        if (parameter != parameters.end())
            result.append(text.substr(0, open)).append(parameter->second);
        else
            result.append(text.substr(0, close + 1));
        text.remove_prefix(close + 1);
    }
}

}  // namespace

const std::string& language()
{
    return state->language;
}

void SetLanguage(std::string code)
{
    state->language = std::move(code);
}

bool HasTerm(std::string_view term, std::string_view language)
{
    // Asks this language alone, with no fallback to English.
    return TextsOf(language).contains(term);
}

std::string Translate(std::string_view term, const TextParameters& parameters)
{
    std::string text;
    TranslateInto(term, parameters, text);
    return text;
}

void TranslateInto(std::string_view term, const TextParameters& parameters, std::string& text)
{
    // Clearing comes first, so `term` must not point into `text`.
    text.clear();
    if (term.empty())
        return;
    for (const std::string_view code : {std::string_view(language()), kFallbackLanguage}) {
        const Texts& texts = TextsOf(code);
        if (const auto found = texts.find(term); found != texts.end())
            return Substitute(found->second, parameters, text);
    }
    // `second` is true only for the first insertion, which keeps a text that is translated every
    // frame from flooding the log.
    if (state->reportedTerms.emplace(term).second)
        Log::Error("texts/{}.yaml has no term {}", kFallbackLanguage, term);
    text = term;
}

}  // namespace Localization
