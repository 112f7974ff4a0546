/*
 * Checks how creatures are generated: skins drawn at random from the factory's pools, their round
 * trip through DNA, the asset ids that DNA is made of, and the objects that are built and dressed
 * from a skin. The factory and the asset provider are reached through MainSystem, while configs,
 * props and clips come from Content. Where a draw is random, a test either repeats it or checks
 * only what must hold for every outcome. Errors that a test provokes on purpose are announced with
 * ExpectError before the code that logs them runs.
 */
#include "controllers/protocol/InputMessages.h"
#include "creatures/generation/PortraitFactory.h"
#include "creatures/generation/ProceduralBase.h"
#include "creatures/generation/ProceduralConfig.h"
#include "creatures/generation/PropDef.h"
#include "creatures/generation/SaveGameAssetProvider.h"
#include "creatures/generation/ZupletPalette.h"
#include "creatures/generation/ZupletsFactory.h"
#include "creatures/generation/ZupletsGenerator.h"
#include "creatures/visuals/ZupletFX.h"
#include "creatures/visuals/ZupletHandledDancing.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "foundation/MainSystem.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "support/TestWorld.h"

#include <set>

namespace {

// The test framework builds a new fixture object for each test, so each body starts with its own
// world, which is torn down with the fixture.
class Generation : public testing::Test {
protected:
    static ZupletsFactory& factory() { return *MainSystem::zupletsFactory(); }
    static std::shared_ptr<ZupletSkin> AnySkin()
    {
        return factory().GetProceduralZupletSkin(ZupletFamily::Light, ZupletShape::Sphere);
    }
    static std::shared_ptr<PropDef> Prop(const std::string& name) { return Content::Load<PropDef>("props/" + name); }

    TestWorld world{"fixtures/creature_services"};
};

}  // namespace

// Skins are drawn at random, so each pair of sub-type and shape is drawn forty times to reach more
// of its pool. A skin must come back equal by value after being turned into ids and resolved
// again.
TEST_F(Generation, EverythingInEveryPoolSurvivesTheTripThroughDna)
{
    for (const Enumerator& subType : Enumerators<ZupletFamilySubType>()) {
        for (const ZupletShape shape : {ZupletShape::Square, ZupletShape::Triangle, ZupletShape::Sphere}) {
            for (int draw = 0; draw < 40; ++draw) {
                const auto family = static_cast<ZupletFamilySubType>(subType.value);
                const auto skin = factory().GetProceduralZupletSkin(family, shape);
                const auto copy = skin->ToZupletDNA().ToZupletSkin();
                // The pointer is checked first, because a skin that cannot be rebuilt comes back
                // null and must not be dereferenced.
                ASSERT_TRUE(copy && *copy == *skin) << subType.name;
                ASSERT_TRUE(skin->IsShape(shape));
                // The sub-type is worked out from the finished skin alone, so a skin has to remain
                // recognisable as one of the pool it was drawn from.
                ASSERT_EQ(factory().GetFamilySubTypeOfZuplet(*skin), family);
            }
        }
    }
    for (const auto& prop : Content::Load<PropsDictionary>("props/all")->propsDefs) {
        const auto skin = AnySkin();
        // The prop takes the slot of its own type and overwrites whatever the draw put there, so
        // every prop in the dictionary is tried, including those that no draw would pick.
        skin->propDefs[Slot(prop->type)] = prop;
        EXPECT_TRUE(*skin->ToZupletDNA().ToZupletSkin() == *skin) << prop->name;
    }
}

// The expected ids are written out as numbers instead of being computed with NameHash. A change to
// the hash, to a pack's name or to an asset's name therefore fails here, where a computed value
// would change along with it.
TEST_F(Generation, IdsThatSavesHoldNeverChange)
{
    const SaveGameAssetProvider& ids = *MainSystem::saveGameAssetProvider();
    EXPECT_EQ(ids.GetAssetID(Prop("top_hat")), -338747482);
    EXPECT_EQ(ids.GetAssetID(Content::Template("creatures/zuplets/Square_InGame")), -1596084349);
}

// A skin needs its head prop, body material, face mesh, templates and controllers, and the loss of
// one makes the whole result null. A worn prop or a dance override is an extra: the skin is still
// built when its id leads nowhere.
TEST_F(Generation, DamagedDnaGivesNoSkinUnlessOnlyAnExtraIsLost)
{
    world.ExpectError("Missing SaveGameAsset with id 7");
    world.ExpectError("Error loading zuplet animatorController of type Hub");
    struct Case {
        std::function<void(ZupletDNA&)> damage;
        const char* report;  // null when the skin survives
    };
    // Damage comes in several forms: an id of 0, the id 7 that no asset has, an id that belongs to
    // another kind of asset, and a list that is too short. Entries are found by position, so index
    // 2 of the templates is reported as 'ClientSelection', and cutting the controllers to three
    // loses 'HandledDancing'.
    const Case cases[] = {
        {[](ZupletDNA& dna) { dna.headProp = 0; }, "-Head Prop not found."},
        {[](ZupletDNA& dna) { dna.bodyMaterial = 7; }, "-Body Material not found."},
        {[](ZupletDNA& dna) { dna.faceMesh = dna.sfxPack; }, "-Face Mesh not found."},
        {[](ZupletDNA& dna) { dna.zupletTemplates[2] = 7; }, "-Zuplet Template of type 'ClientSelection' not found."},
        {[](ZupletDNA& dna) { dna.animatorControllers[1] = 7; }, "-Animator Controller  of type 'Hub' not found."},
        {[](ZupletDNA& dna) { dna.animatorControllers.resize(3); }, "of type 'HandledDancing' not found."},
        {[](ZupletDNA& dna) { dna.propDefs = {7}; }, nullptr},
        {[](ZupletDNA& dna) { dna.danceAnimClipOverride = 7; }, nullptr},
    };
    for (const auto& [damage, report] : cases) {
        // Each case damages a newly made DNA, so no damage carries over into the next case.
        ZupletDNA dna = AnySkin()->ToZupletDNA();
        damage(dna);
        EXPECT_EQ(dna.ToZupletSkin() == nullptr, report != nullptr);
        // A surviving skin has no report to look for, so the comparison becomes 1 with 1 and
        // passes.
        EXPECT_EQ(report ? world.CountLogged(report) : 1, 1) << report;
    }
}

// Neither a missing pack, an entry without an asset, a repeated name nor a repeated asset may stop
// the remaining entries from being registered.
TEST_F(Generation, APackWithGapsAndRepeatsRegistersWhatItCan)
{
    world.ExpectError("Error loading savegame asset 'hat '");
    world.ExpectError("Error loading savegame asset 'again '");
    // The pack has to be written before the provider is added, since the provider refers to it by
    // name. Its four entries are one gap, one good entry, one repeat of a name and one repeat of
    // an asset.
    world.WriteContent("odd.yaml", R"(
saveGameAssets:
  - {name: gap, asset: ~}
  - {name: hat, asset: !prop props/top_hat}
  - {name: hat, asset: !prop props/scarf}
  - {name: again, asset: !prop props/top_hat})");
    const auto ids =
        world.Add("- SaveGameAssetProvider: {saveGameAssetPacks: [~, odd]}")->GetComponent<SaveGameAssetProvider>();
    EXPECT_EQ(world.CountLogged("Null SaveGameAsset gap"), 1);
    // An id is the hash of the pack's name, an underscore and the entry's name. The hat is
    // registered twice, as odd_hat and odd_again, and asking for its id gives the first.
    EXPECT_EQ(ids->GetAssetID(Prop("top_hat")), NameHash("odd_hat"));
    // The second entry called hat is refused, so the id keeps leading to the top hat and not to
    // the scarf.
    EXPECT_EQ(ids->GetAsset<PropDef>(NameHash("odd_hat")), Prop("top_hat"));
    // The repeated asset is reported as an error, yet its second id still resolves, so data that
    // holds either id finds the hat.
    EXPECT_EQ(ids->GetAsset<PropDef>(NameHash("odd_again")), Prop("top_hat"));
}

// A default-constructed config has nothing to draw from. Each stage, from the palette to the
// portrait, has to report its lack and carry on.
TEST_F(Generation, EmptyPoolsAreReportedAndStillGiveACreature)
{
    for (const char* report :
         {"All face plaettes are null", "stays undressed", "Failed CreateNewPortrait", "no sfx pack"})
        world.ExpectError(report);
    const auto skin = factory().GetProceduralZupletSkin(std::make_shared<ProceduralConfig>());
    const auto creature = factory().CreateProceduralZuplet(skin, ZupletAIType::Hub);
    // Asking for a sound without a sound pack must end in a report, not in a crash.
    creature->GetComponentInChildren<ZupletFX>()->PlayZupletSfx(ZupletSfxType::Hi, false);
    world.Add("- {UiCanvas: {}, children: [{use: creatures/portraits/factory}]}");
    EXPECT_TRUE(world.Get<PortraitFactory>().CreateNewPortrait(*skin));
    // Half a second of frames shows that the undressed creature and its portrait also survive
    // being updated.
    world.RunFor(0.5s);

    // A config that is null, unlike one that is empty, gives no creature at all. The null is typed
    // so that the call picks the overload that takes a config and not the one that takes a skin.
    world.ExpectError("procedural config is null");
    EXPECT_FALSE(factory().CreateProceduralZuplet(std::shared_ptr<ProceduralConfig>(), ZupletAIType::Hub));
}

// A palette may be tied to certain body materials. Here frost must turn up with the sky body and
// must not turn up with the snow body.
TEST_F(Generation, ARestrictedPaletteGoesOnlyWithItsBodies)
{
    const auto config = factory().GetProceduralConfig(ZupletFamilySubType::Cold, ZupletShape::Square);
    const auto palettesFor = [&](const char* body) {
        std::set<std::string> names;
        // The set gathers the distinct names from sixty draws. A palette with one chance in ten
        // would be missed by all of them only about twice in a thousand runs.
        for (int draw = 0; draw < 60; ++draw)
            names.insert(config->GetRandomZupletPalette(Content::Load<Material>(body))->name);
        return names;
    };
    EXPECT_TRUE(palettesFor("creatures/materials/bodies/sky").contains("frost"));
    EXPECT_FALSE(palettesFor("creatures/materials/bodies/snow").contains("frost"));
}

TEST_F(Generation, ACrowdIsSharedOutByQuota)
{
    // Without shuffling, the kinds come out in index order, so whole arrays can be compared.
    const auto generator = world.Add("- ZupletsGenerator: {shuffleZuplets: false}")->GetComponent<ZupletsGenerator>();
    // Six times 0.33 is 1.98, and each kind is expected twice, so a share is not simply cut down
    // to 1.
    EXPECT_EQ(generator->CreateRandomPropertyArray(6, {0.33f, 0.33f, 0.33f}), (std::vector{0, 0, 1, 1, 2, 2}));
    EXPECT_EQ(generator->CreateRandomPropertyArray(4, {0.5f, 0, 0.5f}), (std::vector{0, 0, 2, 2}));
    // With no quota at all the places are still filled, and the last index takes them.
    EXPECT_EQ(generator->CreateRandomPropertyArray(2, {0, 0, 0}), (std::vector{2, 2}));
    EXPECT_EQ(generator->Generate(3, ZupletAIType::Hub).back()->GetComponent<ProceduralBase>()->shape(),
              ZupletShape::Sphere);
}

TEST_F(Generation, AFamilyIsLookedUpOnlyAmongTheThreeThatExist)
{
    // Movement is made up of the sub-types Move and Still, so its configs must number as many as
    // those of the two together.
    EXPECT_EQ(factory().GetProceduralConfigsOfFamily(ZupletFamily::Movement).size(),
              factory().GetProceduralConfigsOfFamilySubtype(ZupletFamilySubType::Move).size() +
                  factory().GetProceduralConfigsOfFamilySubtype(ZupletFamilySubType::Still).size());

    // A value past the three names no family, so it has no configs; a draw from it still gives a sub-type.
    const auto unknown = static_cast<ZupletFamily>(3);
    EXPECT_TRUE(factory().GetProceduralConfigsOfFamily(unknown).empty());
    EXPECT_EQ(ZupletsFactory::GetRandomSubTypeOf(unknown), ZupletFamilySubType::Move);
}

// Goes through every pairing of shape and use, since each pairing has its own template and
// controller to get wrong.
TEST_F(Generation, EveryTemplateIsDressedAndHasWhatItsAnimationsMove)
{
    for (const Enumerator& shape : Enumerators<ZupletShape>()) {
        for (const Enumerator& use : Enumerators<ZupletAIType>()) {
            const auto skin = factory().GetProceduralZupletSkin(ZupletFamily::Movement, ZupletShape(shape.value));
            const auto creature = factory().CreateProceduralZuplet(skin, ZupletAIType(use.value));
            const ProceduralBase& zuplet = *creature->GetComponent<ProceduralBase>();
            EXPECT_TRUE(creature->name().starts_with(fmt::format("Zuplet{}", shape.name)));
            // Controllers are stored in the order of ZupletAIType, so the value of the use is also
            // the index.
            EXPECT_EQ(zuplet._bodyAnimator->controller(), skin->animatorControllers[use.value]);
            EXPECT_EQ(zuplet._faceMeshFilter->sharedMaterial()->mainTexture(), skin->faceTexture);

            // A limb counts only if it exists and its second material has the palette's horn
            // colour. A missing limb adds 0 instead of being dereferenced, and the total then
            // falls short of four.
            int limbs = 0;
            for (const Ref<SceneObject>& limb : zuplet._allArms)
                limbs += limb &&
                         limb->GetComponent<Renderer>()->sharedMaterial(1)->color() == skin->facePalette->_hornsColor;
            EXPECT_EQ(limbs, 4);
            for (const Ref<Animator>& animator : creature->GetComponentsInChildren<Animator>())
                animator->CheckTargets();
            // The creature is removed at once, so that they do not gather in the world over the
            // many pairings.
            DestroyNow(creature);
        }
    }
}

// Props are added to a live creature, and the skin's slots, the attached objects and the ears must
// agree after each change.
TEST_F(Generation, PropsReplaceWhatTheyClashWithAndHatsHideTheEars)
{
    const auto skin = AnySkin();
    ProceduralBase& zuplet = *factory().CreateProceduralZuplet(skin, ZupletAIType::Hub)->GetComponent<ProceduralBase>();
    // The reference is taken before any prop is added, so the same ears are looked at when hidden
    // and when shown again.
    const SceneObject& ears = zuplet._earsParent->child(0);

    factory().AddPropToZuplet(zuplet, Prop("daisy"));
    factory().AddPropToZuplet(zuplet, Prop("top_hat"));
    factory().AddPropToZuplet(zuplet, Prop("scarf"));
    // The frame lets a removal that waits until the end of the frame take effect before the
    // children are counted.
    world.RunFrame();
    // The hat has displaced the daisy, while the scarf has a slot of its own and stays. The slots
    // hold pointers, so this also relies on Content::Load giving the same object for the same
    // name.
    EXPECT_EQ(skin->propDefs, (std::array{Prop("top_hat"), std::shared_ptr<PropDef>(), Prop("scarf")}));
    EXPECT_EQ(zuplet._headPropParent->childCount(), 1);
    EXPECT_FALSE(ears.activeSelf());

    // The change is made on the shared hat that the creature already wears. Once the hat no longer
    // tolerates a face prop, adding the goggles has to take it off and bring back the ears.
    Prop("top_hat")->compatibleWithType[Slot(PropType::Face)] = false;
    factory().AddPropToZuplet(zuplet, Prop("goggles"));
    world.RunFrame();
    EXPECT_EQ(skin->propDefs, (std::array{std::shared_ptr<PropDef>(), Prop("goggles"), Prop("scarf")}));
    EXPECT_EQ(zuplet._headPropParent->childCount(), 0);
    EXPECT_TRUE(ears.activeSelf());
}

// Collects pairs of world and tier among the props that are still locked in a new game. Many props
// in one pair count once, so the expected twelve pairs leave no room for an empty one.
TEST_F(Generation, EachWorldHasPropsLeftToWinInEveryTier)
{
    std::set<std::pair<ZupletFamilySubType, PropTier>> gifts;
    for (const auto& prop : Content::Load<PropsDictionary>("props/all")->propsDefs)
        if (!prop->unlockedOnNewGame)
            gifts.emplace(prop->world, prop->tier);
    EXPECT_EQ(gifts.size(), 4u * 3u);
}

TEST_F(Generation, ASkinsOwnDanceReplacesTheUsualOne)
{
    const auto skin = AnySkin();
    // The override is set before the creature is built, because the clip is put into its animator
    // from the skin.
    skin->danceAnimClipOverride = Content::Load<AnimationClip>("creatures/clips/thanks");
    Animator& animator =
        *factory().CreateProceduralZuplet(skin, ZupletAIType::Hub)->GetComponent<ProceduralBase>()->_bodyAnimator;
    animator.SetBool(NameHash("dance"), true);
    world.RunFor(0.5s);
    // The clips are compared by address, so a similar clip under another name would not pass.
    EXPECT_EQ(animator.currentClip().clip, skin->danceAnimClipOverride.get());
}

// Both listeners write into one string, which checks order and number together: a second touch of
// the floor would give "born born thanked". They are subscribed before the trigger is set, so that
// nothing is missed.
TEST_F(Generation, ANewbornTouchesTheFloorOnceAndEndsWithItsThanks)
{
    const auto creature = factory().CreateProceduralZuplet(AnySkin(), ZupletAIType::Hub);
    AnimatorControllerWrapper& animator = *creature->GetComponentInChildren<AnimatorControllerWrapper>();
    std::string heard;
    creature->GetComponentInChildren<ZupletMenuFX>()->onBornAndTouchFloorEvent.Subscribe([&] { heard += "born "; });
    animator.SubscribeBehaviourEvent("NewzupletThanks", BehaviourEvent::StateExit, [&] { heard += "thanked"; });
    animator.SetTrigger(NameHash("new_zuplet"));
    world.RunFor(7s);
    EXPECT_EQ(heard, "born thanked");
}

// The lean is measured as the angle between the spine's up axis and the world's, first at rest,
// then during tilt messages, then after they stop.
TEST_F(Generation, TheDancerLeansWithThePhoneUpToItsLimitAndStraightensUp)
{
    const auto creature = factory().CreateProceduralZuplet(AnySkin(), ZupletAIType::HandledDancing);
    ZupletHandledDancing& dancer = *creature->GetComponent<ZupletHandledDancing>();
    const SceneObject& spine = *creature->FindDescendant("Spine");
    dancer._bodyAnimator->SetTrigger(NameHash("thanks"));
    world.RunFor(2s);
    EXPECT_NEAR(Angle(spine.up(), Vec3::Up()), 0, 0.5f);

    MsgEvtAccelGyroChanged tilt;
    // This acceleration is about 80 degrees away from the y axis, far more than the 45 degrees
    // expected below, so the limit is what gets tested.
    tilt.acceleration = {0.98f, 0.17f, 0};
    for (int message = 0; message < 8; ++message) {
        // Each message carries a later timestamp than the one before, and frames run in between,
        // so the tilt arrives as a stream and not as a single jump.
        tilt.timestamp += 0.05f;
        dancer.OnAccelerometerMoved(tilt);
        world.RunFrames(3);
    }
    world.RunFor(0.2s);
    EXPECT_NEAR(Angle(spine.up(), Vec3::Up()), 45, 1);
    // No further message arrives, so the dancer has to straighten up by itself.
    world.RunFor(1.6s);
    EXPECT_NEAR(Angle(spine.up(), Vec3::Up()), 0, 0.5f);
}
