/*
 * Loads YAML written into a test world and checks the objects, field values and error messages
 * that come out. The template tests follow values through parameters, nested use and overrides by
 * path, and the expander test builds its objects from code. The tests of mistakes expect a
 * DataError that names a file and a line; a scene that fails to load logs its error instead and
 * leaves the old objects alive.
 */
#include "engine/scene/Expander.h"
#include "engine/scene/Probe.h"

#include <gmock/gmock.h>

namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(Templates, NestAndTakeOverridesByPath)
{
    TestWorld world(Probe::Registered());
    world.WriteContent("notes/low.yaml", "{pitch: 1, length: 4}");
    // The peer named Replaced does not exist, which does no harm because both uses of the lamp
    // give a peer of their own. The last child is named PlainShade or PaperShade, depending on
    // kind.
    world.WriteContent("lamp.yaml", R"(
params: {tint: white, kind: Plain}
Probe: {tint: $tint, count: 1, peer: Replaced, link: {weight: 5, to: Bulb}}
children: [{name: Bulb, Probe: {note: notes/low}}, {name: "${kind}Shade"}])");
    world.WriteContent("room.yaml", R"(
children:
  - {use: lamp, name: Left, with: {tint: FF000080, kind: Paper}, Probe: {peer: Bulb}}
  - {use: lamp, Probe: {peer: Left}, remove: [PlainShade]})");
    // The paths start below the object made from the room. The second lamp was given no name, so
    // it goes by the name of its template.
    world.Add(R"(
- use: room
  set:
    Left/Probe.mood: Angry
    Left/Probe.link.weight: 2
    Left/Bulb.active: false
    lamp/Bulb: {at: [0, 1, 0], Probe: {note: {like: notes/low, pitch: 9}}})");

    const Probe& left = world.Get<Probe>("room/Left");
    const Probe& right = world.Get<Probe>("room/lamp");
    // FF000080 is full red with an alpha of 0x80, which is 128 of 255.
    EXPECT_EQ(left.tint, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(right.tint, Color::White());
    EXPECT_EQ(left.mood, Probe::Mood::Angry);
    // The override turns the weight from 5 to 2 and has to leave the rest of the link alone, as
    // the next check shows.
    EXPECT_EQ(left.link.weight, 2);
    EXPECT_FALSE(left.link.to->activeSelf());
    // A name inside a template finds the object of the same copy, here the right lamp's bulb and
    // not the one under Left.
    EXPECT_EQ(right.link.to->path(), "room/lamp/Bulb");
    EXPECT_EQ(right.peer, &left);
    EXPECT_TRUE(left.object().Find("PaperShade"));
    // The lamp brings Bulb and PlainShade, and the removal leaves one of them.
    EXPECT_EQ(right.object().childCount(), 1);
    EXPECT_EQ(left.peer->note, Content::Load<Probe::Note>("notes/low"));
    const auto note = world.Get<Probe>("lamp/Bulb").note;
    // The note starts from notes/low, so the length of 4 stays while the pitch goes from 1 to 9.
    EXPECT_EQ(std::pair(note->pitch, note->length), std::pair(9, 4));
}

TEST(Templates, StayAsleepUntilInstantiated)
{
    TestWorld world(Probe::Registered());
    world.WriteContent("seed.yaml", "{Probe: {link: {to: !template seed}}, children: [{name: Leaf, Probe: {}}]}");
    const Ref<SceneObject> seed = Content::Template("seed");
    EXPECT_EQ(seed->GetComponentsInChildren<Probe>().size(), 2u);
    // The template already holds both probes, but neither has been created or activated, so the
    // journal is empty.
    EXPECT_EQ(Probe::TakeJournal(), "");
    // Leaf has no offset from its parent, so it lands exactly where the copy was placed.
    EXPECT_TRUE(IsNear(Instantiate(seed, {1, 2, 3}, {})->child(0).position(), {1, 2, 3}));
    EXPECT_EQ(Probe::TakeJournal(), "seed.create seed.activate Leaf.create Leaf.activate");
}

class Row final : public Expander {
public:
    static void Describe(Fields<Row>& fields) { fields.Add("count", &Row::count); }

    void Expand() override
    {
        // Items form a ring: with a count of 3, Item0 points at Item1, Item1 at Item2 and Item2 at
        // Item0. An item is built before the one it names, so names have to be resolved after the
        // loop. A count of 0 skips the body, and with it the remainder by zero.
        for (int i = 0; i < count; ++i)
            Build(object(), fmt::format("{{name: Item{}, Probe: {{peer: Item{}}}}}", i, (i + 1) % count));
    }

private:
    int count = 0;
};

TEST(Expanders, MakeObjectsThatOthersCanReferTo)
{
    TestWorld world(Probe::Registered());
    Engine::registry().Add<Row>();
    // First comes before the row and names an object that does not exist until Expand has run.
    world.Add("[{name: First, Probe: {peer: Item2}}, {name: Row, Row: {count: 3}}]");
    // First points at Item2, whose peer is number (2 + 1) % 3, so Item0.
    EXPECT_EQ(world.Get<Probe>("First").peer->peer->name(), "Item0");
    EXPECT_FALSE(Scenes::Find<Row>());
}

TEST(ContentMistakes, NameTheFileAndLine)
{
    const std::pair<std::string, std::string> mistakes[] = {
        {"Prob: {}", "unknown class \"Prob\""},
        {"Probe: {cont: 1}", "no field \"cont\""},
        {"Probe: {count: 1.5}", "expected a whole number"},
        {"Probe: {count: 99999999999}", "is outside"},
        {"Probe: {links: 3}", "expected a list"},
        {"Probe: {mood: Sad}", "expected one of Calm, Angry"},
        {"Probe: {tint: reddish}", "expected a colour"},
        {"Probe: {curve: [[1, 0], [0, 1]]}", "in order of time"},
        {"Probe: {peer: Nobody}", "no object \"Nobody\""},
        {"Probe: {peer: !template nothing}", "no template"},
        {"Probe: {note: ../content/bad}", "there is no \"../content/bad\""},
        {"Probe: {note: {class: Probe}}", "Probe is not a Note"},
        {"Probe: {actions: [{target: ., call: Sing}]}", "no operation \"Sing\""},
        {"at: [1, 2]", "expected 3 items"},
        {"layer: Attic", "unknown layer"},
        {"position: 1", "no \"position\""},
        {"set: {Leaf/Probe.count: 1}", "no \"Leaf/Probe.count\""},
        {"children: [{use: bad}]", "\"bad\" includes itself"},
        {"children: [{use: fine, with: {size: 1}}]", "no parameter \"size\""},
        {"children: &all [{children: *all}]", "nested too deeply"},
        {"name: Twice", "given twice"},
        {"Probe: {count: ]", "broken YAML"},
    };
    for (const auto& [line, complaint] : mistakes) {
        // A new world for each case keeps one failed template from influencing the next.
        TestWorld world(Probe::Registered());
        world.WriteContent("fine.yaml", "name: Fine");
        world.WriteContent("bad.yaml", "name: Bad\n" + line);
        EXPECT_THAT([] { Content::Template("bad"); },
                    testing::ThrowsMessage<DataError>(AllOf(HasSubstr("bad.yaml:2: "), HasSubstr(complaint))))
            << line;
    }
}

TEST(ContentMistakes, ThroughAParameterNameTheLineOfTheKeyOrOfTheWrongValue)
{
    // A wrong key is reported where the template uses the parameter, and a wrong value where it was given.
    const std::tuple<std::string, std::string, std::string> mistakes[] = {
        {"{cont: $count}", "lamp.yaml:7: ", "no field \"cont\""},
        {"{link: $link}", "lamp.yaml:5: ", "no field \"weigth\""},
        {"{tint: $tint}", "room.yaml:2: ", "expected a colour"},
        {"{count: $shade}", "lamp.yaml:3: ", "expected a whole number"},
    };
    for (const auto& [fields, where, complaint] : mistakes) {
        TestWorld world(Probe::Registered());
        world.WriteContent("lamp.yaml", R"(params:
  count: 2
  shade: paper
  tint: white
  link: {weigth: 1}
children:
  - Probe: )" + fields);
        world.WriteContent("room.yaml", "name: Room\nchildren: [{use: lamp, with: {tint: reddish}}]");
        EXPECT_THAT([] { Content::Template("room"); },
                    testing::ThrowsMessage<DataError>(AllOf(HasSubstr(where), HasSubstr(complaint))))
            << fields;
    }
}

TEST(Content, ParsedAheadReadsAsTheFileDoesNowAndKeepsItsMistakes)
{
    TestWorld world(Probe::Registered());
    world.WriteContent("kept.yaml", "name: Kept");
    world.WriteContent("changed.yaml", "name: Before");
    world.WriteContent("broken.yaml", "name: [");
    Content::ParseAhead().reset();
    // Written after the parse ahead, so the earlier result must not be handed out for this file.
    world.WriteContent("changed.yaml", "name: After");

    EXPECT_EQ(Content::Data("kept")["name"].text(), "Kept");
    EXPECT_EQ(Content::Data("changed")["name"].text(), "After");
    // The broken file does not make the parse ahead throw; its error comes when the data is asked
    // for.
    EXPECT_THAT([] { Content::Data("broken"); },
                testing::ThrowsMessage<DataError>(HasSubstr("broken.yaml:1: broken YAML")));
}

TEST(ContentMistakes, InASceneLeaveTheOldOneRunning)
{
    TestWorld world(Probe::Registered());
    const auto old = world.Add("{Probe: {}}");
    world.WriteContent("scenes/bad.yaml", "[{Probe: {}}, {Prob: {}}]");
    world.ExpectError("scenes/bad.yaml:1: unknown class");
    const auto load = Scenes::Load("bad");
    world.RunFrame();
    // A load that failed still counts as done, so whoever waits for it is not held up.
    EXPECT_TRUE(load->isDone);
    EXPECT_TRUE(old);
}

}  // namespace
