#include "support/game/TestParty.h"

#include "creatures/generation/PropDef.h"
#include "creatures/virus/VirusPS4.h"
#include "engine/data/ContentStore.h"
#include "progression/GameProgression.h"
#include "progression/WorldServer.h"
#include "traps/Trap.h"
#include "traps/elevator/TrapElevator.h"
#include "traps/items/GiftItemConfig.h"
#include "traps/items/PowerUp.h"
#include "traps/items/SP_Seed.h"

#include <gmock/gmock.h>

namespace {

using Names = std::set<std::string>;
using testing::SizeIs;

/// The game's worlds as they are shipped. Their levels are only read, since building them is slow.
class Worlds : public testing::Test, public TestParty {
protected:
    Worlds() : TestParty(Players{0}) {}

    static const auto& worlds() { return GameProgression::instance->_allWorlds; }

    /// The scenes' content paths, in the order of play.
    static std::vector<std::string> Levels()
    {
        std::vector<std::string> paths;
        for (const auto& world : worlds())
            for (const std::string& name : world->worldBase->levels)
                paths.push_back("scenes/" + name);
        return paths;
    }
};

/// The templates that it places, and those that they place in turn.
void CollectUses(const DataNode& node, Names& uses)
{
    for (const DataNode& item : node.isList() ? node.items() : std::span<const DataNode>())
        CollectUses(item, uses);
    for (const auto& entry : node.isMap() ? node.entries() : std::span<const DataNode::Entry>())
        if (entry.key != "use")
            CollectUses(entry.value, uses);
        else if (uses.insert(entry.value.text()).second && entry.value.text().starts_with("viruses/"))
            CollectUses(Content::Data(entry.value.text()), uses);
}

template <class T>
std::vector<Ref<T>> AllIn(const Names& templates, std::string_view folder)
{
    std::vector<Ref<T>> all;
    for (const std::string& path : templates)
        if (path == fmt::format("{}{}", folder, LastStep(path)))
            std::ranges::copy(Content::Template(path)->GetComponentsInChildren<T>(Search::All),
                              std::back_inserter(all));
    return all;
}

TEST_F(Worlds, BetweenThemTheLevelsUseEveryTrapVirusAndPowerUp)
{
    // No browser can work the plank.
    Names uses{"traps/tilt_plank"};
    for (const std::string& level : Levels())
        CollectUses(Content::Data(level), uses);

    for (const std::string folder : {"traps", "viruses", "items"}) {
        for (const std::string& path : Content::List(folder))
            if (path == folder + "/" + LastStep(path))
                EXPECT_TRUE(uses.contains(path)) << "no level has " << path;
    }

    std::set<PowerUpType> powerUps;
    for (const auto& powerUp : AllIn<PowerUp>(uses, "items/"))
        powerUps.insert(powerUp->powerUpType);
    EXPECT_THAT(powerUps, SizeIs(Enumerators<PowerUpType>().size()));
}

/// The class names of the components of type `T` in those templates.
template <class T>
void AddClassesOf(const Names& uses, std::string_view folder, Names& things)
{
    for (const auto& component : AllIn<T>(uses, folder))
        things.insert(component->typeInfo()->name);
}

/// What the players meet in these templates: each kind of trap that somebody works, of virus and of item. A kind is
/// its class, so a hoist that lifts and one that crushes are one. Plain seeds, which every level has, and the pieces
/// that nobody works (jump blocks, and pipes, whose traps are disabled) are not counted; the special seed is.
Names ThingsIn(const Names& uses)
{
    Names things;
    for (const auto& trap : AllIn<Trap>(uses, "traps/"))
        if (trap->IsTrapEnabled())
            things.insert(trap->typeInfo()->name);
    AddClassesOf<VirusPS4>(uses, "viruses/", things);
    for (const auto& powerUp : AllIn<PowerUp>(uses, "items/"))
        things.insert(std::string(EnumName(powerUp->powerUpType)));
    AddClassesOf<GiftItemConfig>(uses, "items/", things);
    AddClassesOf<SP_Seed>(uses, "items/", things);
    return things;
}

TEST_F(Worlds, EachLevelAfterTheFirstBringsOneOrTwoNewThings)
{
    Names known;
    for (const std::string& level : Levels()) {
        Names uses;
        CollectUses(Content::Data(level), uses);
        Names brought;
        std::ranges::set_difference(ThingsIn(uses), known, std::inserter(brought, brought.end()));
        if (known.empty())
            EXPECT_THAT(brought, SizeIs(testing::Ge(3u))) << level << " brings " << testing::PrintToString(brought);
        else
            EXPECT_THAT(brought, SizeIs(testing::AllOf(testing::Ge(1u), testing::Le(2u))))
                << level << " brings " << testing::PrintToString(brought);
        known.insert(brought.begin(), brought.end());
    }
}

TEST_F(Worlds, EachHasSixPropsOverEveryTierAndSlotAndANewGameOneForEachSlot)
{
    const GameProgression& progression = *GameProgression::instance;
    std::set<PropType> starterSlots;
    for (const auto& world : worlds()) {
        SCOPED_TRACE(world->worldBase->name);
        const auto props = progression.GetPropsOfWorld(world->worldBase->type);
        std::set<PropTier> tiers;
        std::set<PropType> slots;
        for (const auto& prop : props) {
            tiers.insert(prop->tier);
            slots.insert(prop->type);
            if (progression.IsPropUnlocked(prop))
                starterSlots.insert(prop->type);
        }
        EXPECT_GE(props.size(), 6u);
        EXPECT_THAT(tiers, SizeIs(Enumerators<PropTier>().size()));
        EXPECT_THAT(slots, SizeIs(kPropTypeCount));
    }
    EXPECT_THAT(starterSlots, SizeIs(kPropTypeCount));
}

TEST_F(Worlds, NoneBorrowsASongAStickerOrAStageFromAnother)
{
    std::set<const void*> seen{nullptr};
    for (const auto& world : worlds()) {
        const World& base = *world->worldBase;
        EXPECT_THAT(base.stickers, SizeIs(kZupletShapeCount)) << base.name;
        std::vector<const void*> own{world->worldSong.get(), world->introSong.get(), world->youWinSong.get(),
                                     &*world->winSceneTemplate, base.postProcessingProfile.get()};
        for (const auto& sticker : base.stickers)
            own.push_back(sticker.get());
        for (const void* thing : own)
            EXPECT_TRUE(seen.insert(thing).second) << base.name;
    }
}

/// Their skies and their pictures' looks, compared by what they say, since each inline profile is an object of its own.
TEST_F(Worlds, EachHasASkyAndAPictureOfItsOwn)
{
    const auto written = [](const DataNode& node) { return node.isText() ? Content::Data(node.text()) : node; };
    Names skies, pictures;
    for (const auto& world : worlds()) {
        std::string folder = "worlds/" + world->worldBase->name;
        std::ranges::transform(folder, folder.begin(), [](unsigned char c) { return std::tolower(c); });
        const DataNode sky = Content::Data(folder + "/look")["Atmosphere"]["sky"];
        ASSERT_TRUE(sky) << folder << " draws the plain sky";
        EXPECT_TRUE(skies.insert(written(sky).ToText()).second) << folder << " has another world's sky";
        const DataNode picture = Content::Data(folder)["worldBase"]["postProcessingProfile"];
        EXPECT_TRUE(pictures.insert(written(picture).ToText()).second) << folder << " has another world's picture";
    }
}

/// What the cards among those templates show at work in their films.
Names TaughtBy(const Names& uses)
{
    Names filmed;
    for (const std::string& path : uses)
        if (path.starts_with("tutorials/"))
            if (const DataNode stage = Content::Data(path)["Tutorials"]["demonstration"])
                CollectUses(Content::Data(stage.text()), filmed);
    return ThingsIn(filmed);
}

TEST_F(Worlds, EachNewThingIsShownAtWorkByACardInTheLevelThatBringsIt)
{
    Names known;
    for (const std::string& level : Levels()) {
        Names uses;
        CollectUses(Content::Data(level), uses);
        Names brought, untaught;
        std::ranges::set_difference(ThingsIn(uses), known, std::inserter(brought, brought.end()));
        std::ranges::set_difference(brought, TaughtBy(uses), std::inserter(untaught, untaught.end()));
        EXPECT_THAT(untaught, testing::IsEmpty()) << level << " brings them without a card";
        known.insert(brought.begin(), brought.end());
    }
}

TEST_F(Worlds, EachWidgetComesWithACardInTheFirstLevelThatHasIt)
{
    using enum WidgetType;
    // The name by which a card's phone shows the widget.
    const std::map<WidgetType, std::string> nameOf{{Tap, "tap"},          {Slide, "slide"},
                                                   {Spin, "spin"},        {Gyroscope, "turn"},
                                                   {AccelBall, "bounce"}, {AccelHorizon, "horizon"}};
    std::set<WidgetType> known;
    for (const std::string& level : Levels()) {
        SCOPED_TRACE(level);
        Names uses;
        CollectUses(Content::Data(level), uses);
        const bool isFirstLevel = known.empty();
        std::set<WidgetType> due;
        for (const auto& trap : AllIn<Trap>(uses, "traps/")) {
            // An elevator names its widget only when it wakes.
            const WidgetType widget = trap.As<TrapElevator>() ? Spin : trap->_controlType;
            if (widget != Unassigned && known.insert(widget).second)
                due.insert(widget);
        }
        std::set<std::string> shown;
        // A card of an item or a virus has no phone, and so names no widget.
        for (const std::string& path : uses)
            if (const DataNode widget = Content::Data(path)["with"]["widget"]; path.starts_with("tutorials/") && widget)
                shown.insert(widget.text());
        for (const WidgetType widget : due)
            EXPECT_TRUE(shown.contains(nameOf.at(widget))) << "no card shows the " << nameOf.at(widget) << " widget";
        if (isFirstLevel)
            EXPECT_EQ(known, std::set{Tap});
    }
    EXPECT_THAT(known, SizeIs(nameOf.size()));
}

}  // namespace
