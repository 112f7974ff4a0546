/*
 * Paints a portrait to match a skin: colours and face come from the skin, while masks and outline
 * are looked up by mesh in tables filled from data. `CreateNewPortrait` copies the template and
 * then takes the same path as `UpdatePortrait`, which can restyle an existing portrait. The colour
 * check there comes before both paint steps, which use the skin's palette and material unchecked.
 * A mesh that no table lists is logged, and the picture already in place stays.
 */
#include "creatures/generation/PortraitFactory.h"

#include "creatures/generation/ZupletPalette.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRawImage.h"

namespace {

std::shared_ptr<Texture> FindMask(const std::vector<PortraitFactory::MaskMesh>& table,
                                  const std::shared_ptr<Mesh>& mesh, std::string_view part, std::string_view tableName)
{
    // Meshes are compared by pointer, so an equal copy does not match. The first row wins: with a
    // mesh in rows 0 and 2, row 0 gives the mask.
    for (const auto& [meshes, mask] : table)
        if (std::find(meshes.begin(), meshes.end(), mesh) != meshes.end())
            return mask;
    Log::Error("Failed CreateNewPortrait: {} '{}' not found in {}.", part, mesh ? mesh->name : "none", tableName);
    return nullptr;
}

}  // namespace

void Portrait::Describe(Fields<Portrait>& fields)
{
    fields.Add("bodyColorImg", &Portrait::bodyColorImg);
    fields.Add("faceImg", &Portrait::faceImg);
    fields.Add("maskImg", &Portrait::maskImg);
    fields.Add("outlineImg", &Portrait::outlineImg);
}

void PortraitFactory::MaskMesh::Describe(Fields<MaskMesh>& fields)
{
    fields.Add("meshes", &MaskMesh::meshes);
    fields.Add("mask", &MaskMesh::mask);
}

void PortraitFactory::Describe(Fields<PortraitFactory>& fields)
{
    fields.Add("_portraitTemplate", &PortraitFactory::_portraitTemplate);
    fields.Add("_faceMasksByMeshes", &PortraitFactory::_faceMasksByMeshes);
    fields.Add("_bodyMasksByMeshes", &PortraitFactory::_bodyMasksByMeshes);
    fields.Add("_outlineByMeshes", &PortraitFactory::_outlineByMeshes);
    fields.Add("_bodyAdditiveColor", &PortraitFactory::_bodyAdditiveColor);
    fields.Add("_faceAdditiveColor", &PortraitFactory::_faceAdditiveColor);
}

Ref<SceneObject> PortraitFactory::CreateNewPortrait(const ZupletSkin& skin, Ref<SceneObject> parent) const
{
    const Ref<SceneObject> portrait = Instantiate(_portraitTemplate, parent);
    // The template itself must carry a `Portrait`. If the skin has no colours, the copy is still
    // returned, looking as the template does.
    UpdatePortrait(*portrait->GetComponent<Portrait>(), skin);
    return portrait;
}

void PortraitFactory::UpdatePortrait(Portrait& portrait, const ZupletSkin& skin) const
{
    if (!skin.hasColors())
        return Log::Error("Failed CreateNewPortrait: the skin has no body material or no face palette.");
    PaintFace(portrait, skin);
    PaintBody(portrait, skin);
}

void PortraitFactory::PaintFace(Portrait& portrait, const ZupletSkin& skin) const
{
    // Works on a copy, so that other images with the same material keep their look.
    const auto material = portrait.faceImg->material()->Clone();
    skin.facePalette->Paint(*material, skin.faceTexture);
    material->SetColor("_AdditiveColor", _faceAdditiveColor);
    if (const auto mask = FindMask(_faceMasksByMeshes, skin.faceMesh, "faceMesh", "diccionary"))
        material->SetTexture("_MaskTex", mask);
    portrait.faceImg->SetMaterial(material);
}

void PortraitFactory::PaintBody(Portrait& portrait, const ZupletSkin& skin) const
{
    // The body mesh is taken from the in-game template, which must have a descendant called "body"
    // with a `MeshRenderer`.
    const Ref<SceneObject> body = skin.zupletTemplates[Slot(ZupletAIType::InGame)]->FindDescendant("body");
    const auto& mesh = body->GetComponent<MeshRenderer>()->mesh();

    // Added to the skin's colour: 0.5 in a channel with 0.1 added gives 0.6.
    portrait.bodyColorImg->SetColor(skin.bodyMaterial->color() + _bodyAdditiveColor);
    if (const auto mask = FindMask(_bodyMasksByMeshes, mesh, "bodyMesh", "_bodyMasksByMeshes"))
        portrait.maskImg->SetTexture(mask);
    // Looked up apart from the mask, so a body that is in only one of the tables still gets that
    // picture.
    if (const auto outline = FindMask(_outlineByMeshes, mesh, "bodyMesh", "_outlineByMeshes"))
        portrait.outlineImg->SetTexture(outline);
}
