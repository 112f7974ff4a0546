/*
 * Checks the content as a whole: files that nothing uses, animation targets, effects, translated
 * terms, text that overflows its box, and asset ids. Most tests build a Catalogue, which loads the
 * content and can search the code, then compare the names found on one side with what exists on
 * the other. Names in code are found by regular expressions, so these tests depend on how the code
 * writes them. The helpers at the top gather such names from text and from data.
 */
#include "Catalogue.h"
#include "support/UiChecks.h"

#include "creatures/generation/SaveGameAssetProvider.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/data/ContentStore.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UiText.h"
#include "foundation/MainSystem.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectsManager.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <regex>

namespace {

using Names = std::set<std::string>;
using testing::IsEmpty;

// Returns whole matches as a set, so neither their order nor their number counts when two texts
// are compared.
Names Matches(const std::string& text, const char* pattern)
{
    const std::regex expression(pattern);
    return {std::sregex_token_iterator(text.begin(), text.end(), expression), {}};
}

void CollectTerms(const DataNode& node, Names& terms)
{
    // Only values are looked at, not the keys of a map. A node that is neither a list nor a map
    // yields empty spans below, which ends the recursion.
    if (node.isText() && node.text().starts_with("IDS_"))
        terms.insert(node.text());
    for (const DataNode& item : node.isList() ? node.items() : std::span<const DataNode>())
        CollectTerms(item, terms);
    for (const auto& entry : node.isMap() ? node.entries() : std::span<const DataNode::Entry>())
        CollectTerms(entry.value, terms);
}

/// Offered to designers by the docs, though no scene needs them yet.
void LoadSpareParts()
{
    Content::Template("level/substitute");
    for (const char* path : {"materials/tint", "materials/unlit"})
        Content::Load<Material>(path);
    for (const char* path : {"sprites/ui/gradient", "sprites/ui/icons/down"})
        Content::Load<Sprite>(path);
}

/// Content paths, and whatever else in the code looks like a name.
Names NamesInUse(const Catalogue& catalogue)
{
    // Takes what stands between a quote or slash and a closing quote, less its extension:
    // "sprites/ui/gradient.svg" gives sprites/ui/gradient. A slash may also open a match, so that
    // a path after a completed part, as in `${base}/fonts/x.ttf`, still gives fonts/x. The closing
    // quote is only looked at, not consumed.
    Names used = catalogue.InCode(R"re(["'`/]([\w/-]+)(?:\.\w+)?(?=["'`]))re");
    // What the store holds at this moment counts as used, so the catalogue must be built and the
    // spare parts loaded before this runs.
    for (const auto& [path, data] : ContentStore::current().files)
        used.insert(path);
    for (const auto& [path, assets] : ContentStore::current().assets)
        used.insert(path);
    // Cuts the scene's name at its first dot: move_1 gives move_1.solution, and move_1.solution
    // gives itself. The catalogue does not build solutions, so they would otherwise look unused.
    for (const std::string& scene : Content::List("scenes"))
        used.insert(scene.substr(0, scene.find('.')) + ".solution");
    // The phone's page completes some names, as in `world_${world}`.
    for (const std::string& start : catalogue.InCode(R"re(`(\w+_)\$\{)re")) {
        // A start such as world_ marks each phone sprite whose last step begins with it, so a
        // sprite for a world that does not exist would pass too.
        for (const std::string& sprite : Content::List("sprites/phone", ".svg"))
            if (LastStep(sprite).starts_with(start))
                used.insert(sprite);
    }
    return used;
}

TEST(Content, EverythingLoadsAndEveryFileIsUsed)
{
    const Catalogue catalogue;
    LoadSpareParts();
    const Names used = NamesInUse(catalogue);

    Names deadWeight;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Catalogue::contentFolder())) {
        // Only the last extension goes, so move_1.solution.yaml becomes move_1.solution, the form
        // in which the names in use are kept.
        const std::string path =
            file.path().lexically_relative(Catalogue::contentFolder()).replace_extension().string();
        // Code may name a file relative to its folder: sprites/phone/world_1 counts as used if
        // world_1 is among the names. An empty folder compares the full path.
        const auto isUsedBelow = [&](std::string_view folder) {
            return path.starts_with(folder) && used.contains(path.substr(folder.size()));
        };
        // A bank of scores is used through the sounds that the build makes of it.
        const auto next = used.lower_bound(path + "/");
        // Names with a common start are neighbours in the sorted set, so if any begins with this
        // path and a slash, the first one not below it does.
        const bool isUsedBank = path.starts_with("sounds/") && next != used.end() && next->starts_with(path + "/");
        if (file.is_regular_file() && !path.starts_with("texts/") && !isUsedBank &&
            std::ranges::none_of(std::array{"", "shaders/", "sprites/phone/"}, isUsedBelow))
            deadWeight.insert(path);
    }
    EXPECT_TRUE(deadWeight.empty()) << fmt::format("nothing uses {}", fmt::join(deadWeight, ", "));
}

TEST(Content, EveryAnimationFindsItsTargets)
{
    const Catalogue catalogue;
    for (const auto& animator : catalogue.All<Animator>())
        animator->CheckTargets();
}

TEST(Content, EveryEffectIsInAPackAndEnds)
{
    const Catalogue catalogue;
    Names launched = catalogue.InCode(R"re(LaunchEffect\(\s*"(\w+)")re");
    // Guards the pattern itself: if the code came to write its launches another way, the set would
    // be empty and the checks on it would pass without testing anything.
    ASSERT_THAT(launched, testing::Contains("Ploof"));
    for (const auto& animator : catalogue.All<Animator>()) {
        // An animator without a controller contributes an empty list of clips.
        for (const auto& clip :
             animator->controller() ? animator->controller()->clips() : AnimatorController::Clips()) {
            // The argument is either the effect's name or a list that starts with it. Only the
            // last step of a path is kept, as the packs are asked by bare name.
            for (const AnimationEvent& event : clip->events())
                if (event.operation == "launchEffect")
                    launched.insert(
                        LastStep((event.argument.isList() ? event.argument.items()[0] : event.argument).text()));
        }
    }
    for (const auto& effect : catalogue.All<Effect>()) {
        launched.insert(effect->object().name());
        const auto emitters = effect->effectTemplate->GetComponentsInChildren<ParticleEmitter>(Search::All);
        // An effect with no emitters at all counts as one-shot too, and so needs a time to kill.
        const bool isOneShot = std::ranges::none_of(emitters, [](const auto& emitter) { return emitter->loops(); });
        EXPECT_TRUE(!isOneShot || effect->_timeToKill > 0)
            << effect->object().name() << " would never return to its pool";
    }
    for (const std::string& name : launched)
        EXPECT_TRUE(MainSystem::effectsManager()->HasEffect(name)) << name << " is in no pack";
}

TEST(Content, EveryTermIsInEveryLanguageWithTheSameParameters)
{
    const Catalogue catalogue;
    // A name that ends in an underscore is completed at run time.
    Names terms = catalogue.InCode(R"re(["'`](IDS_\w*[A-Za-z0-9])["'`])re");
    for (const auto& [path, data] : ContentStore::current().files)
        CollectTerms(data, terms);
    // The keys of all languages are joined, so a term that only one of them has is demanded of the
    // rest.
    for (const std::string_view language : Localization::kLanguages)
        for (const auto& entry : Content::Data(fmt::format("texts/{}", language)).entries())
            terms.insert(entry.key);

    const DataNode english = Content::Data("texts/en");
    for (const std::string_view language : Localization::kLanguages) {
        const DataNode texts = Content::Data(fmt::format("texts/{}", language));
        // Parameters are compared only where English has the term; where it lacks it, the turn of
        // English reports that. "{count} of {total}" and "{total}: {count}" agree, since order is
        // free.
        for (const std::string& term : terms)
            if (!texts[term] || texts[term].text().empty())
                ADD_FAILURE() << language << " lacks " << term;
            else if (english[term])
                EXPECT_EQ(Matches(texts[term].text(), R"(\{\w+\})"), Matches(english[term].text(), R"(\{\w+\})"))
                    << language << " " << term;
    }
}

TEST(Content, EveryTextFitsItsBoxInEveryLanguage)
{
    const Catalogue catalogue;
    for (const auto& [path, top] : catalogue.trees())
        EXPECT_THAT(TextProblems(*top), IsEmpty()) << path;
}

// The campaign's test sees most of these as it goes; here are those that a winning team never meets.
TEST(Content, EveryTermThatCodeSwapsInFitsItsBoxInEveryLanguage)
{
    const TestWorld world;
    // Reads a list of terms from the same content that the game uses, by file, component and
    // field, so that a term added there is tested without a change here.
    const auto listed = [](const char* file, const char* component, const char* field) {
        return Content::Data(file)[component][field].As<std::vector<std::string>>();
    };
    // The field's spelling must match the key in the content; changed here alone, the lookup would
    // miss.
    const auto widgets = listed("level/controls/overview", "ControlsUsage", "descritionStrings");
    const struct {
        const char* tree;
        const char* object;
        std::vector<std::string> terms;
    } cases[] = {
        {"level/controls/phone_one", "Text", widgets},
        {"level/controls/phone_two", "LeftText", widgets},
        {"level/controls/phone_two", "RightText", widgets},
        {"overlays/settings", "PhoneHelp/Caption", listed("help/pages", "TutorialScreens", "ids")},
        {"overlays/settings", "PhoneHelp/Caption", listed("help/pad_pages", "TutorialScreens", "ids")},
        {"overlays/footer", "RightHint", {"IDS_FOOTER_NEXT"}},
        {"services/push_notifications", "Pill", {"IDS_SHAKE_CONTROLLER", "IDS_TAP_CONTROLLER", "IDS_VOXEL_CONTROLLER"}},
    };
    for (const auto& [tree, object, terms] : cases) {
        Ref<SceneObject> box = Content::Template(tree);
        // Iterating over a filesystem path yields its steps, so PhoneHelp/Caption finds PhoneHelp
        // first and then Caption below it.
        for (const auto& step : std::filesystem::path(object))
            box = box->FindDescendant(step.string());
        for (const std::string& term : terms) {
            box->GetComponentInChildren<UiText>(Search::All)->SetTerm(term);
            EXPECT_THAT(TextProblems(*box), IsEmpty()) << tree;
        }
    }
}

TEST(Content, EveryAssetIdIsItsOwnAndNoneIsZero)
{
    const Catalogue catalogue;
    // Zero is there from the start, so an asset whose id is zero fails to insert just as a
    // duplicate does. The set spans all packs, which makes ids unique across them.
    std::set<std::int32_t> ids{0};
    for (const DataNode& path :
         Content::Data("services/asset_ids")["SaveGameAssetProvider"]["saveGameAssetPacks"].items()) {
        const auto pack = path.As<std::shared_ptr<SaveGameAssetPack>>();
        for (const auto& [name, thing] : pack->saveGameAssets) {
            const SaveGameAssetProvider& provider = *MainSystem::saveGameAssetProvider();
            // An entry without an asset is identified by its object template.
            const std::int32_t id =
                thing.asset ? provider.GetAssetID(thing.asset) : provider.GetAssetID(thing.objectTemplate);
            EXPECT_TRUE(ids.insert(id).second) << pack->name << "_" << name;
        }
    }
}

}  // namespace
