/*
 * Lists the fields and the one operation of these components, so that data can fill or call them
 * by name.
 */
#include "foundation/utilities/Markers.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

void RenderUICamera::Describe(Fields<RenderUICamera>& fields)
{
    fields.Add("CameraRender", &RenderUICamera::CameraRender);
}

void Dummy::Describe(Fields<Dummy>& fields)
{
    // Listed although its body is empty, so that a call by this name finds something to run.
    fields.Operation("SetFace", &Dummy::SetFace);
}

void DrawEditorIcon::Describe(Fields<DrawEditorIcon>& fields)
{
    fields.Add("iconName", &DrawEditorIcon::iconName);
}

void BoxColliderGizmos::Describe(Fields<BoxColliderGizmos>& fields)
{
    fields.Add("dbgColor", &BoxColliderGizmos::dbgColor);
    fields.Add("drawOnSelected", &BoxColliderGizmos::drawOnSelected);
    fields.Add("boxCollider", &BoxColliderGizmos::boxCollider);
}
