/*
 * Switches the game through its languages and examines each text below an object in every one.
 * `TextProblems` does the switching and collects the lines; `ProblemOf` judges one text in the
 * language that is set at that moment.
 */
#include "support/UiChecks.h"

#include "engine/ui/UiText.h"

namespace {

std::string ProblemOf(const UiText& text, std::string_view language)
{
    // The first problem found hides the others. A text without a term has nothing to translate and
    // skips this check.
    if (!text.term().empty() && !Localization::HasTerm(text.term(), language))
        return fmt::format("there is no term {}", text.term());
    if (!text.Fits())
        return fmt::format("\"{}\" does not fit", text.text());
    if (text.block().fontSize < UiText::kSmallestReadableSize && !text.text().empty())
        return fmt::format("\"{}\" is too small", text.text());
    return {};
}

}  // namespace

std::vector<std::string> TextProblems(const SceneObject& root)
{
    std::vector<std::string> problems;
    const std::string languageBefore = Localization::language();
    for (const std::string_view language : Localization::kLanguages) {
        Localization::SetLanguage(std::string(language));
        for (const Ref<UiText>& text : root.GetComponentsInChildren<UiText>(Search::All))
            if (const std::string problem = ProblemOf(*text, language); !problem.empty())
                problems.push_back(fmt::format("{} ({}): {}", text->object().path(), language, problem));
    }
    // The language is global, so later checks would otherwise run in the last one tried.
    Localization::SetLanguage(languageBefore);
    return problems;
}
