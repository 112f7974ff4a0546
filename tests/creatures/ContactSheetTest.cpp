/*
 * Lines up generated creatures, props and portraits in front of a fixed camera and saves the
 * pictures for people to look at. Alongside each picture a test checks what can be measured: that
 * skins differ, that props get built and that a body colour reaches the screen. The showroom's
 * fixed seed keeps the random part of the skins repeatable from run to run.
 */
#include "creatures/generation/PortraitFactory.h"
#include "creatures/generation/ProceduralBase.h"
#include "creatures/generation/PropDef.h"
#include "creatures/generation/ZupletsFactory.h"
#include "engine/render/Material.h"
#include "foundation/MainSystem.h"
#include "support/Screenshot.h"
#include "support/TestWorld.h"

namespace {

constexpr int kColumns = 8;

/// The game's services, and a wall to stand creatures in front of, eight to a row.
class Showroom : public TestWorld {
public:
    Showroom() : TestWorld("fixtures/creature_services", {.seed = 3})
    {
        Add("- {at: [0, 3.6, -22], rotate: [7, 0, 0], Camera: {fieldOfView: 15, clear: Color, background: F3EEF8}, "
            "PostProcess: {}}");
    }

    ProceduralBase& Show(const std::shared_ptr<ZupletSkin>& skin, float yaw)
    {
        const auto creature = MainSystem::zupletsFactory()->CreateProceduralZuplet(skin, ZupletAIType::ClientSelection);
        // Columns are centred on x = 0 and rows go downwards. The tenth creature, with shown at 9,
        // lands in column 1 of row 1, at x = -3.1 and y = 0.3. The camera looks along +Z, so a yaw
        // near 180 faces it.
        const Vec3 place{(float(shown % kColumns) - 3.5f) * 1.24f, 2.05f - float(shown / kColumns) * 1.75f, 0};
        creature->SetPose(place, Quat::Euler(0, yaw, 0));
        ++shown;
        return *creature->GetComponent<ProceduralBase>();
    }

private:
    int shown = 0;
};

std::shared_ptr<ZupletSkin> NthSkin(int n)
{
    // Four neighbours share a subtype while the shape cycles through three, so the first and last
    // of each four, such as 0 and 3, agree in both. Only colour or ears can then tell them apart.
    return MainSystem::zupletsFactory()->GetProceduralZupletSkin(static_cast<ZupletFamilySubType>(n / 4),
                                                                 static_cast<ZupletShape>(n % 3));
}

}  // namespace

TEST(ContactSheet, TwoDozenGeneratedZupletsAllDiffer)
{
    Showroom room;
    std::vector<std::shared_ptr<ZupletSkin>> skins;
    for (int n = 0; n < 24; ++n) {
        skins.push_back(NthSkin(n));
        room.Show(skins.back(), 160.0f + float(n % 3) * 18);
    }
    room.RunFor(0.2s);
    Screenshot().Save("zuplets");

    // What shows from the sofa is the shape, the colour and the ears.
    for (std::size_t a = 0; a < skins.size(); ++a) {
        // Stopping below a compares each pair once, 276 in all, and never a skin with itself.
        for (std::size_t b = 0; b < a; ++b) {
            EXPECT_FALSE(skins[a]->IsShape(skins[b]->GetShape()) && skins[a]->bodyMaterial == skins[b]->bodyMaterial &&
                         skins[a]->ears == skins[b]->ears)
                << a << " looks like " << b;
        }
    }
}

TEST(ContactSheet, EveryPropCanBeWornByEveryShape)
{
    for (int turn = 0; turn < 3; ++turn) {
        Showroom room;
        int n = 0;
        for (const auto& prop : Content::Load<PropsDictionary>("props/all")->propsDefs) {
            // The shift by turn puts each prop on all three shapes over the three rounds. Wrapping
            // at 24 keeps that true, as 24 is a multiple of 3: the prop at 23 gets skins 23, 0 and
            // 1, with shapes 2, 0 and 1.
            const auto skin = NthSkin((n++ + turn) % 24);
            skin->propDefs[Slot(prop->type)] = prop;
            EXPECT_TRUE(room.Show(skin, prop->bShowBack ? 50 : 165)._generatedProps[Slot(prop->type)]) << prop->name;
        }
        room.RunFor(0.2s);
        Screenshot().Save(fmt::format("zuplet_props_{}", turn));
    }
}

TEST(ContactSheet, APortraitShowsTheBodyColour)
{
    Showroom room;
    const auto canvas = room.Add("- {UiCanvas: {}, children: [{use: creatures/portraits/factory}]}");
    for (int n = 0; n < 24; ++n) {
        const auto portrait = room.Get<PortraitFactory>().CreateNewPortrait(*NthSkin(n), canvas);
        portrait->SetLocalPosition({(float(n % kColumns) - 3.5f) * 230, 300 - float(n / kColumns) * 300, 0});
        portrait->SetLocalScale(Vec3::One() * 1.7f);
    }
    const auto skin = NthSkin(8);
    // Dresses a portrait that already exists in another skin. Which one Get finds is of no matter,
    // since the colour is counted in the screenshot as a whole.
    room.Get<PortraitFactory>().UpdatePortrait(room.Get<Portrait>(), *skin);
    room.RunFrames(2);

    const Screenshot shot;
    shot.Save("zuplet_portraits");
    EXPECT_GT(shot.Count(skin->bodyMaterial->color()), 1000);
}
