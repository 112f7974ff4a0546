/*
 * Reads materials from YAML and checks them against the properties their shader declares, then
 * follows a Renderer from a shared material to its own copy. The shared one comes from
 * Content::Load, so a change made through a renderer must not reach it.
 */
#include "engine/render/Renderer.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

TEST(Material, ItsPropertiesAndDefaultsComeFromTheShader)
{
    TestWorld world;
    const auto read = [](const char* yaml) { return DataNode::Parse(yaml).As<std::shared_ptr<Material>>(); };
    const auto body = read("{_Gloss: 0.5}");
    EXPECT_EQ(body->color(), Color::White());
    // Properties left out of the YAML take the shader's defaults; only _Gloss was given.
    EXPECT_EQ(body->GetFloat("_RampThreshold"), 0.6f);
    EXPECT_EQ(body->GetFloat("_Gloss"), 0.5f);

    // The creatures' dissolve tells faces from bodies by this.
    body->SetColor("_FaceColor", Color::Black());
    // Setting a property that the shader lacks is ignored and does not create it.
    EXPECT_FALSE(body->HasProperty("_FaceColor"));
    EXPECT_TRUE(read("{shader: face}")->HasProperty("_FaceColor"));

    EXPECT_THAT([&] { read("{_Glos: 1}"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("no property '_Glos'")));
    EXPECT_THROW(read("{shader: nothing}"), DataError);
    EXPECT_THROW(read("{texture: nothing}"), DataError);
}

TEST(Material, ARenderersOwnCopyIsMadeOnceAndChangesNobodyElse)
{
    TestWorld world;
    Renderer& renderer = *world.Add("[{MeshRenderer: {box: 1, material: materials/glossy}}]")->GetComponent<Renderer>();
    const auto shared = Content::Load<Material>("materials/glossy");
    const auto own = renderer.material();
    own->SetColor(Color::Black());
    // The first call of material() makes the copy, and later calls return the same one.
    EXPECT_EQ(renderer.material(), own);
    EXPECT_EQ(own->name, "glossy");
    EXPECT_EQ(shared->color(), Color::White());

    // An animation that was bound before the game swapped the material drives the new one.
    const Animatable glow = renderer.FindAnimatable("material._Glow");
    renderer.SetMaterial(shared);
    const float full = 1;
    glow.set(glow.value, &full);
    // The renderer is back on the shared material when the animation writes, so it must take a new
    // copy first: its own glow is 1 while the shared one stays 0.
    EXPECT_EQ(renderer.sharedMaterial()->GetFloat("_Glow"), 1);
    EXPECT_EQ(shared->GetFloat("_Glow"), 0);
    EXPECT_FALSE(renderer.FindAnimatable("material._Nothing"));

    renderer.SetFields("{material: [~, materials/glossy]}");
    EXPECT_TRUE(renderer.material(0)) << "an empty slot takes the default";
}
