#include "support/TestWorld.h"

#include <cstdlib>

namespace {

/// An interface that comes after the component base, so that a pointer to it is not the component's own address.
class Weighed {
public:
    virtual ~Weighed() = default;
    virtual int weight() const = 0;
};

class Crate : public Component, public Weighed {
public:
    static void Describe(Fields<Crate>& fields) { fields.Add("weight", &Crate::heft); }
    int weight() const override { return heft; }

private:
    int heft = 0;
};

class BigCrate final : public Crate {
public:
    static void Describe(Fields<BigCrate>& fields) { fields.Inherit<Crate>(); }
    int weight() const override { return 100 + Crate::weight(); }
};

class Label final : public Component {
public:
    static void Describe(Fields<Label>&) {}
};

WorldOptions Registered()
{
    return {.registerClasses = [](Registry& registry) {
        registry.Add<Crate>();
        registry.Add<BigCrate>();
        registry.Add<Label>();
    }};
}

std::vector<int> Weights(const std::vector<Ref<Weighed>>& found)
{
    std::vector<int> weights;
    for (const Ref<Weighed>& each : found)
        weights.push_back(each->weight());
    return weights;
}

class TypedSearches : public testing::Test {
protected:
    void SetUp() override
    {
        world.Add("{name: Shed, Label: {}, BigCrate: {weight: 2}, children: [{name: Shelf, Crate: {weight: 1}, "
                  "children: [{name: Box, Label: {}}]}, {name: Loft, active: false, Crate: {weight: 3}}]}");
    }

    SceneObject& object(std::string_view path) { return *Scenes::FindObject(path, Search::All); }

    TestWorld world{Registered()};
};

// Each class's answer is learnt on its first search; every later one must give the same, through every search.
TEST_F(TypedSearches, FindSubclassesAndInterfacesWhereTheyLie)
{
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        SceneObject& shed = object("Shed");
        const Ref<Weighed> own = shed.GetComponent<Weighed>();
        ASSERT_TRUE(own);
        EXPECT_EQ(own.get(), dynamic_cast<Weighed*>(&*shed.GetComponent<BigCrate>()));
        EXPECT_EQ(own->weight(), 102);
        EXPECT_EQ(shed.GetComponent<Crate>()->weight(), 102);
        EXPECT_FALSE(object("Shed/Shelf/Box").GetComponent<Crate>());
        EXPECT_EQ(object("Shed/Shelf/Box").GetComponentInParents<Weighed>()->weight(), 1);
        EXPECT_EQ(Weights(shed.GetComponentsInChildren<Weighed>()), (std::vector{102, 1}));
        EXPECT_EQ(Weights(shed.GetComponentsInChildren<Weighed>(Search::All)), (std::vector{102, 1, 3}));
        // A search starts with its own object, switched off or not.
        EXPECT_EQ(object("Shed/Loft").GetComponentInChildren<Weighed>()->weight(), 3);
        EXPECT_EQ(Scenes::Find<Weighed>()->weight(), 102);
        EXPECT_EQ(Scenes::FindAll<Label>().size(), 2u);
    }
}

TEST_F(TypedSearches, GiveHandlesThatEmptyWithTheirComponent)
{
    const Ref<Weighed> shelf = object("Shed/Shelf").GetComponent<Weighed>();
    DestroyNow(object("Shed/Shelf"));
    EXPECT_FALSE(shelf);
    EXPECT_EQ(Weights(object("Shed").GetComponentsInChildren<Weighed>(Search::All)), (std::vector{102, 3}));
}

// A party torn down from an exit handler still searches its scene, after the thread's own objects have gone: the
// storage that the searches keep must outlive them. The sanitizers tell a search into freed storage.
TEST_F(TypedSearches, StillWorkFromAnExitHandler)
{
    const auto searchAtExit = [this] {
        static SceneObject* shed = nullptr;
        shed = &object("Shed");
        std::vector<Ref<Weighed>> found;
        shed->GetComponentsInChildren(found);
        ASSERT_TRUE(shed->FindDescendant("Box"));
        std::atexit([] {
            std::vector<Ref<Weighed>> found;
            shed->GetComponentsInChildren(found, Search::All);
            std::_Exit(found.size() == 3 && shed->FindDescendant("Box") ? 0 : 1);
        });
        std::exit(2);
    };
    EXPECT_EXIT(searchAtExit(), testing::ExitedWithCode(0), "");
}

}  // namespace
