/*
 * Places a sprite in the world as a single quad, worked out anew at each Submit from the object's
 * pose or the camera's axes.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderQueue.h"
#include "engine/render/Sprite.h"

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields)
{
    fields.Inherit<Renderer>();
    fields.Add("sprite", &SpriteRenderer::sprite);
    fields.Add("color", &SpriteRenderer::color);
    fields.Add("height", &SpriteRenderer::height);
    fields.Add("faceCamera", &SpriteRenderer::faceCamera);
    fields.Add("order", &SpriteRenderer::order);
}

void SpriteRenderer::Submit(RenderQueue& queue)
{
    if (!sprite)
        return;
    const Mat4 pose = queue.PoseOf(object());
    const Vec3 right = faceCamera ? queue.cameraRight() * object().worldScale().x : pose.columns[0].xyz();
    const Vec3 up = faceCamera ? queue.cameraUp() * object().worldScale().y : pose.columns[1].xyz();
    // Keeps the picture's proportions: 200 by 100 pixels at height 1 give a factor of 0.005, so
    // half extents of 1 and 0.5.
    const Vec2 half = sprite->size() * (height / sprite->size().y / 2);
    Geometry& geometry = queue.AddLoose(sharedMaterial(), sprite->texture(), pose.translation(), order, {4, 6});
    AddQuad(geometry, pose.translation(), right * half.x, up * half.y, color, sprite->uvRect());
}
