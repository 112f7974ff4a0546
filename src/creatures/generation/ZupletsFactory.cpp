/*
 * Builds creatures in two stages: a config found by family or subtype and by shape is drawn into a
 * ZupletSkin, and a skin is turned into a scene object for one use. OnCreate gathers the config
 * lists and the face material, and has to run before either stage. Body materials are cloned
 * before they are changed, so the skin keeps the assets whose ids a save needs. Props are tracked
 * twice, as models on the creature and as PropDefs in its skin, and adding or removing one updates
 * both.
 */
#include "creatures/generation/ZupletsFactory.h"

#include "creatures/generation/ProceduralBase.h"
#include "creatures/generation/ProceduralConfig.h"
#include "creatures/generation/PropDef.h"
#include "creatures/generation/ZupletPalette.h"
#include "creatures/visuals/AnimationFaceSetter.h"
#include "creatures/visuals/ZupletFX.h"
#include "creatures/visuals/ZupletTrail.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "foundation/helpers/ExtTransform.h"
#include "foundation/helpers/HArray.h"

namespace ExtTransform = ExtensionMethods::ExtTransform;
namespace HArray = Helpers::HArray;

namespace {

constexpr ZupletFamily kFamilies[] = {ZupletFamily::Light, ZupletFamily::Temperature, ZupletFamily::Movement};

// Filters its own copy, so the stored lists stay whole. The entries must not be null, which
// OnCreate sees to.
ZupletsFactory::Configs OfSubType(ZupletsFactory::Configs configs, ZupletFamilySubType subType)
{
    std::erase_if(configs, [&](const auto& config) { return config->_familySubtype != subType; });
    return configs;
}

Ref<SceneObject> Attach(Ref<SceneObject> model, Ref<SceneObject> parent)
{
    const Ref<SceneObject> instance = Instantiate(model, parent);
    ExtTransform::ResetLocal(*instance);
    return instance;
}

// Replaces the colour of the gradient but keeps the alpha of each key: a key with alpha 0.25,
// tinted with opaque red, becomes red at 0.25.
void TintTrail(const SceneObject& zuplet, Color color)
{
    if (const auto trail = zuplet.GetComponentInChildren<ZupletTrail>())
        for (Gradient::Key& key : trail->GetComponent<TrailRenderer>()->colorGradient.keys)
            key.color = color.WithAlpha(key.color.a);
}

}  // namespace

void ZupletsFactory::Describe(Fields<ZupletsFactory>& fields)
{
    fields.Add("trace", &ZupletsFactory::trace);
    fields.Add("_squareProceduralTemplates", &ZupletsFactory::_squareProceduralTemplates);
    fields.Add("_triangleProceduralTemplates", &ZupletsFactory::_triangleProceduralTemplates);
    fields.Add("_sphereProceduralTemplates", &ZupletsFactory::_sphereProceduralTemplates);
    fields.Add("squareMovementConfigs", &ZupletsFactory::squareMovementConfigs);
    fields.Add("squareTemperatureConfigs", &ZupletsFactory::squareTemperatureConfigs);
    fields.Add("squareLightConfigs", &ZupletsFactory::squareLightConfigs);
    fields.Add("triangleMovementConfigs", &ZupletsFactory::triangleMovementConfigs);
    fields.Add("triangleTemperatureConfigs", &ZupletsFactory::triangleTemperatureConfigs);
    fields.Add("triangleLightConfigs", &ZupletsFactory::triangleLightConfigs);
    fields.Add("sphereMovementConfigs", &ZupletsFactory::sphereMovementConfigs);
    fields.Add("sphereTemperatureConfigs", &ZupletsFactory::sphereTemperatureConfigs);
    fields.Add("sphereLightConfigs", &ZupletsFactory::sphereLightConfigs);
}

void ZupletsFactory::OnCreate()
{
    for (std::size_t use = 0; use < kZupletUseCount; ++use) {
        for (const ZupletShape shape : {ZupletShape::Square, ZupletShape::Triangle, ZupletShape::Sphere}) {
            if (const Ref<SceneObject> model = TemplatesOf(shape)[use]) {
                const auto face = model->GetComponentInChildren<AnimationFaceSetter>(Search::All);
                // Each template overwrites the material of the one before, so the last non-null
                // template in this order supplies it for all creatures.
                faceMaterial = face->GetComponent<Renderer>()->sharedMaterial();
            }
        }
    }
    // The order must match ZupletShape, as lookups index with Slot(shape): Square 0, Triangle 1,
    // Sphere 2.
    movementConfigs = {squareMovementConfigs, triangleMovementConfigs, sphereMovementConfigs};
    temperatureConfigs = {squareTemperatureConfigs, triangleTemperatureConfigs, sphereTemperatureConfigs};
    lightConfigs = {squareLightConfigs, triangleLightConfigs, sphereLightConfigs};
    // OfSubType() and the texture search dereference the entries, so nulls from content have to go
    // first.
    for (ConfigsByShape* family : {&movementConfigs, &temperatureConfigs, &lightConfigs})
        for (Configs& configs : *family)
            std::erase(configs, nullptr);
}

const ZupletsFactory::Templates& ZupletsFactory::TemplatesOf(ZupletShape shape) const
{
    if (shape == ZupletShape::Square)
        return _squareProceduralTemplates;
    return shape == ZupletShape::Triangle ? _triangleProceduralTemplates : _sphereProceduralTemplates;
}

const ZupletsFactory::ConfigsByShape& ZupletsFactory::ConfigsOf(ZupletFamily family) const
{
    if (family == ZupletFamily::Light)
        return lightConfigs;
    return family == ZupletFamily::Temperature ? temperatureConfigs : movementConfigs;
}

ZupletFamilySubType ZupletsFactory::GetRandomSubTypeOf(ZupletFamily family)
{
    const bool isFirst = Random::Range(0, 2) == 0;
    switch (family) {
    case ZupletFamily::Light: return isFirst ? ZupletFamilySubType::Light : ZupletFamilySubType::Dark;
    case ZupletFamily::Temperature: return isFirst ? ZupletFamilySubType::Heat : ZupletFamilySubType::Cold;
    case ZupletFamily::Movement: return isFirst ? ZupletFamilySubType::Move : ZupletFamilySubType::Still;
    }
    return ZupletFamilySubType::Move;
}

ZupletFamily ZupletsFactory::GetFamilyOfFamilySubtype(ZupletFamilySubType subType)
{
    switch (subType) {
    case ZupletFamilySubType::Heat:
    case ZupletFamilySubType::Cold: return ZupletFamily::Temperature;
    case ZupletFamilySubType::Move:
    case ZupletFamilySubType::Still: return ZupletFamily::Movement;
    default: return ZupletFamily::Light;
    }
}

// Heat and Sphere, for example, lead to entry 2 of temperatureConfigs, which is then cut down to
// the Heat configs. The result is null if none remain.
std::shared_ptr<ProceduralConfig> ZupletsFactory::GetProceduralConfig(ZupletFamilySubType subType,
                                                                      ZupletShape shape) const
{
    return HArray::GetRandom(OfSubType(ConfigsOf(GetFamilyOfFamilySubtype(subType)).at(Slot(shape)), subType));
}

// Settles the subtype before it looks at the configs, so the result is null if that subtype has
// none for the shape, even when its sibling has some.
std::shared_ptr<ProceduralConfig> ZupletsFactory::GetProceduralConfig(ZupletFamily family, ZupletShape shape) const
{
    return GetProceduralConfig(GetRandomSubTypeOf(family), shape);
}

ZupletsFactory::Configs ZupletsFactory::GetProceduralConfigsOfFamily(ZupletFamily family) const
{
    Configs all;
    // ConfigsOf() answers an unknown value with the movement lists, so a value outside the enum is
    // turned away here first.
    if (std::ranges::find(kFamilies, family) == std::end(kFamilies))
        return all;
    for (const Configs& configs : ConfigsOf(family))
        all.insert(all.end(), configs.begin(), configs.end());
    return all;
}

ZupletsFactory::Configs ZupletsFactory::GetProceduralConfigsOfFamilySubtype(ZupletFamilySubType subType) const
{
    return OfSubType(GetProceduralConfigsOfFamily(GetFamilyOfFamilySubtype(subType)), subType);
}

// A skin does not store its subtype, so it is inferred from the face texture, family by family in
// the order of kFamilies. Light is also the answer for a texture that no config holds.
ZupletFamilySubType ZupletsFactory::GetFamilySubTypeOfZuplet(const ZupletSkin& skin) const
{
    for (const ZupletFamily family : kFamilies) {
        for (const auto& config : GetProceduralConfigsOfFamily(family)) {
            const auto& faces = config->_faceTextures;
            if (std::find(faces.begin(), faces.end(), skin.faceTexture) != faces.end())
                return config->_familySubtype;
        }
    }
    return ZupletFamilySubType::Light;
}

std::shared_ptr<ZupletSkin>
ZupletsFactory::GetProceduralZupletSkin(const std::shared_ptr<ProceduralConfig>& config) const
{
    if (!config)
        throw std::runtime_error(object().path() + ": every family needs a procedural config for every shape");
    auto skin = std::make_shared<ZupletSkin>();
    skin->bodyMaterial = config->GetRandomBodyMaterial();
    skin->arms = config->GetRandomArmsMesh();
    skin->faceMesh = config->GetRandomFaceMesh();
    // Needs the body material set above, as a palette may be restricted to certain bodies.
    skin->facePalette = config->GetRandomZupletPalette(skin->bodyMaterial);
    skin->faceTexture = config->GetRandomFaceTexture();
    skin->ears = config->GetRandomHeadProp();
    skin->sfxPack = config->_sfxPack;
    // The shape is the config's own, not the one that a caller asked for.
    skin->zupletTemplates = TemplatesOf(config->_shape);
    // The hub controller serves all uses but InGame, which the next line replaces, so the two must
    // stay in this order.
    skin->animatorControllers.fill(config->_hubAnimatorController);
    skin->animatorControllers[Slot(ZupletAIType::InGame)] = config->_animatorController;
    return skin;
}

std::shared_ptr<ZupletSkin> ZupletsFactory::GetProceduralZupletSkin(ZupletFamilySubType subType,
                                                                    ZupletShape shape) const
{
    return GetProceduralZupletSkin(GetProceduralConfig(subType, shape));
}

std::shared_ptr<ZupletSkin> ZupletsFactory::GetProceduralZupletSkin(ZupletFamily family, ZupletShape shape) const
{
    return GetProceduralZupletSkin(GetProceduralConfig(family, shape));
}

// A null skin gives null. A skin without colours still gives a creature, undressed but with props,
// animation and sounds. The skin is shared and not copied, so when props clash, the one that gives
// way also leaves the caller's skin.
Ref<SceneObject> ZupletsFactory::CreateProceduralZuplet(const std::shared_ptr<ZupletSkin>& skin, ZupletAIType use)
{
    if (!skin)
        return nullptr;
    if (trace) {
        Log::Info("------>New procedural zuplet");
        skin->Dump();
    }

    const Ref<SceneObject> creature = Instantiate(skin->zupletTemplates[Slot(use)]);
    ProceduralBase& zuplet = *creature->GetComponentInChildren<ProceduralBase>();
    creature->SetName(fmt::format("Zuplet{}{}", EnumName(zuplet.shape()), Random::Range(0, 1000)));
    // Has to come before the props and the dance, which write to zuplet._skin.
    zuplet._skin = skin;

    if (skin->hasColors() && faceMaterial) {
        zuplet._body->GetComponent<Renderer>()->SetMaterial(CopyBodyMaterial(*skin));
        DressArms(zuplet, *skin);
        DressFace(zuplet, *skin);
        DressEars(zuplet, *skin);
        TintTrail(*creature, skin->bodyMaterial->color());
    } else {
        Log::Error("{} stays undressed: it needs a body material, a face material and a palette", creature->name());
    }
    AddPropsToZuplet(zuplet, *skin);

    // The controller goes in first, because OverrideDanceClip() builds on the one that is set.
    zuplet._bodyAnimator->SetController(skin->animatorControllers[Slot(use)]);
    if (skin->danceAnimClipOverride)
        OverrideDanceClip(zuplet, skin->danceAnimClipOverride);
    creature->GetComponentInChildren<ZupletFX>()->sfxPack = skin->sfxPack;
    return creature;
}

// Tests for null before drawing, because GetProceduralZupletSkin() would throw; here a missing
// config costs one creature and a line in the log.
Ref<SceneObject> ZupletsFactory::CreateProceduralZuplet(const std::shared_ptr<ProceduralConfig>& config,
                                                        ZupletAIType use)
{
    if (!config) {
        Log::Error("Procedural Zuplet will not be created: procedural config is null");
        return nullptr;
    }
    return CreateProceduralZuplet(GetProceduralZupletSkin(config), use);
}

Ref<SceneObject> ZupletsFactory::CreateProceduralZuplet(ZupletFamily family, ZupletShape shape, ZupletAIType use)
{
    return CreateProceduralZuplet(GetProceduralConfig(family, shape), use);
}

// Clones first, because a change of shader or colour on the shared asset would reach whatever else
// uses it. Each call makes a new copy, so the caller may recolour it, as CopyHornsMaterial() does.
std::shared_ptr<Material> ZupletsFactory::CopyBodyMaterial(const ZupletSkin& skin)
{
    auto material = skin.bodyMaterial->Clone();
    ChangeShaderToMobileVersion(*material);
    return material;
}

std::shared_ptr<Material> ZupletsFactory::CopyHornsMaterial(const ZupletSkin& skin)
{
    auto material = CopyBodyMaterial(skin);
    material->SetColor(skin.facePalette->_hornsColor);
    return material;
}

// Keeps the limbs whose mesh is the skin's and destroys the rest. If the limbs have the meshes
// claw, claw, paw and paw, a skin with claw keeps the first two. A skin with a mesh that no limb
// has keeps the last paw alone, in the material it came with.
void ZupletsFactory::DressArms(const ProceduralBase& zuplet, const ZupletSkin& skin)
{
    const auto isWorn = [&](Ref<SceneObject> limb) { return limb->GetComponent<MeshRenderer>()->mesh() == skin.arms; };
    // Worked out before the loop, which destroys limbs that isWorn() could then no longer examine.
    const bool hasMatch = std::any_of(zuplet._allArms.begin(), zuplet._allArms.end(), isWorn);
    if (!hasMatch)
        Log::Error("{}-> No match with any arms! Choosing default.", skin.arms ? skin.arms->name : "none");

    for (const Ref<SceneObject>& limb : zuplet._allArms) {
        if (isWorn(limb)) {
            Renderer& renderer = *limb->GetComponent<Renderer>();
            renderer.SetMaterial(CopyBodyMaterial(skin));
            if (renderer.sharedMaterials().size() > 1)
                renderer.SetMaterial(CopyHornsMaterial(skin), 1);
        } else if (hasMatch || limb != zuplet._allArms.back()) {
            DestroyNow(limb);
        }
    }
}

void ZupletsFactory::DressFace(const ProceduralBase& zuplet, const ZupletSkin& skin) const
{
    const auto material = faceMaterial->Clone();
    skin.facePalette->Paint(*material, skin.faceTexture);
    zuplet._faceMeshFilter->SetMesh(skin.faceMesh);
    zuplet._faceMeshFilter->SetMaterial(material);
}

void ZupletsFactory::DressEars(const ProceduralBase& zuplet, const ZupletSkin& skin)
{
    if (!skin.ears)
        return;
    const Ref<SceneObject> ears = Attach(skin.ears, zuplet._earsParent);
    // Parts of the ears are found by these child names, and a model may lack some of them.
    if (const auto part = ears->Find("bodyMaterial"))
        part->GetComponent<Renderer>()->SetMaterial(CopyBodyMaterial(skin));
    if (const auto part = ears->Find("faceMaterial"))
        skin.facePalette->Paint(*part->GetComponent<Renderer>()->material(), skin.faceTexture);
    if (const auto part = ears->Find("hornsMaterial"))
        part->GetComponent<Renderer>()->SetMaterial(CopyHornsMaterial(skin));

    // ShowEars() acts on the first child of the ears' parent, so it has to follow Attach().
    const auto& hat = skin.propDefs[Slot(PropType::Head)];
    zuplet.ShowEars(!hat || !hat->hideEars);
}

// Takes propDef by value: the argument may be the very slot of the skin that RemovePropOfZuplet()
// empties below, and a reference would turn null in mid-use. Without a prop, or a model for this
// shape, nothing changes.
void ZupletsFactory::AddPropToZuplet(ProceduralBase& zuplet, std::shared_ptr<PropDef> propDef)
{
    const Ref<SceneObject> model = propDef ? propDef->GetTemplate(zuplet.shape()) : nullptr;
    if (!model)
        return;

    const std::size_t ownSlot = Slot(propDef->type);
    // Both props must allow each other to be worn together. For a new Face prop that allows Head
    // but not Body, the Body slot is emptied, the Face slot is cleared for the newcomer, and a hat
    // stays if its own flag for Face is set.
    for (std::size_t slot = 0; slot < kPropTypeCount; ++slot) {
        const auto& worn = zuplet._skin->propDefs[slot];
        if (slot == ownSlot || !propDef->compatibleWithType[slot] || (worn && !worn->compatibleWithType[ownSlot]))
            RemovePropOfZuplet(zuplet, static_cast<PropType>(slot));
    }

    const Ref<SceneObject> prop = Attach(model, zuplet.GetPropParent(propDef->bipParentType));
    // Clearing the Head slot above has shown the ears again, so hiding them must come after it.
    if (propDef->type == PropType::Head && propDef->hideEars)
        zuplet.ShowEars(false);
    if (propDef->palette)
        propDef->palette->Paint(*prop->GetComponentInChildren<Renderer>()->material());
    zuplet._generatedProps[ownSlot] = prop;
    zuplet._skin->propDefs[ownSlot] = std::move(propDef);
}

// Goes through the slots as Head, Face, Body. When skin is the creature's own and its hat rules
// out the Body prop, adding the hat empties the Body slot, and the loop then meets null there and
// skips it.
void ZupletsFactory::AddPropsToZuplet(ProceduralBase& zuplet, const ZupletSkin& skin)
{
    for (const auto& propDef : skin.propDefs)
        AddPropToZuplet(zuplet, propDef);
}

// Removes the model from this creature alone, but empties the slot of the shared skin. Clearing
// the Head slot shows the ears, whether or not a hat had hidden them.
void ZupletsFactory::RemovePropOfZuplet(ProceduralBase& zuplet, PropType slot)
{
    // Another creature that shares the skin may have emptied the slot already, while this one still wears the model.
    Destroy(std::exchange(zuplet._generatedProps[Slot(slot)], nullptr));
    zuplet._skin->propDefs[Slot(slot)] = nullptr;
    if (slot == PropType::Head)
        zuplet.ShowEars(true);
}

void ZupletsFactory::RemoveAllPropsOfZuplet(ProceduralBase& zuplet)
{
    for (const PropType slot : {PropType::Head, PropType::Face, PropType::Body})
        RemovePropOfZuplet(zuplet, slot);
}

// Without a controller it returns before it touches the skin. With a controller that has no dance
// among its clips, the controller stays as it is but the skin still records the clip.
void ZupletsFactory::OverrideDanceClip(ProceduralBase& zuplet, const std::shared_ptr<AnimationClip>& clip)
{
    const auto controller = zuplet._bodyAnimator->controller();
    if (!controller)
        return Log::Error("{} has no animator controller to take a dance", zuplet.name());
    const auto& sources = controller->sourceClips();
    // The test is case-sensitive and takes the first hit: win_dance_01 matches, Dance does not.
    const auto dance = std::find_if(sources.begin(), sources.end(),
                                    [](const auto& source) { return source->name.find("dance") != std::string::npos; });
    if (dance != sources.end())
        zuplet._bodyAnimator->SetController(controller->WithOverride(**dance, clip));
    // Kept in the skin so that a record made from it, or another creature built from it, has the
    // same dance.
    zuplet._skin->danceAnimClipOverride = clip;
}
