#include "engine/ui/UiPainter.h"

#include "engine/render/Texture.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiMask.h"

namespace {

constexpr float kInvisibleAlpha = 0.002f;
constexpr float kInvisibleArea = 1e-8f;

float GroupAlphaOf(const SceneObject& object)
{
    const Ref<UiGroup> group = object.GetComponent<UiGroup>();
    return group && group->enabled() ? group->alpha() : 1.0f;
}

/// A quad cut by a few half-planes, in storage kept from one quad to the next.
class Polygon {
public:
    explicit Polygon(const Rect& rect) : points(Points(0)), spare(Points(1))
    {
        points.assign({rect.min(), {rect.max().x, rect.y}, rect.max(), {rect.x, rect.max().y}});
    }
    /// A part of another polygon, in storage of its own.
    explicit Polygon(const std::vector<Vec2>& whole) : points(Points(2)), spare(Points(3))
    {
        points.assign(whole.begin(), whole.end());
    }

    void Cut(const HalfPlane& keep)
    {
        spare.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vec2 from = points[i];
            const Vec2 to = points[(i + 1) % points.size()];
            const float fromDepth = Dot(from - keep.point, keep.inward);
            const float toDepth = Dot(to - keep.point, keep.inward);
            if (fromDepth >= 0)
                spare.push_back(from);
            if (fromDepth * toDepth < 0)
                spare.push_back(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
        }
        std::swap(points, spare);
    }

    const std::vector<Vec2>& corners() const { return points; }

private:
    /// The interface is painted on the main thread only, one quad at a time.
    static std::vector<Vec2>& Points(int which)
    {
        static std::array<std::vector<Vec2>, 4> kept;
        return kept[which];
    }

    // References to the kept storage, which `Cut` swaps.
    std::vector<Vec2>& points;
    std::vector<Vec2>& spare;
};

/// The most texels of a picture that one step of a pixel across the target crosses, along either of the target's axes,
/// as the driver measures it to choose a level.
float TexelsPerPixel(Vec2 right, Vec2 up, Vec2 texelsPerUnit)
{
    const float area = right.x * up.y - right.y * up.x;
    if (!(std::abs(area) > 0))
        return std::numeric_limits<float>::infinity();
    const Vec2 alongX = Scale(Vec2{up.y, -right.y}, texelsPerUnit) / area;
    const Vec2 alongY = Scale(Vec2{-up.x, right.x}, texelsPerUnit) / area;
    return std::max(alongX.length(), alongY.length());
}

Rect Overlap(const Rect& a, const Rect& b)
{
    const Vec2 min = {std::max(a.x, b.x), std::max(a.y, b.y)};
    const Vec2 max = {std::min(a.max().x, b.max().x), std::min(a.max().y, b.max().y)};
    return {min.x, min.y, std::max(max.x - min.x, 0.0f), std::max(max.y - min.y, 0.0f)};
}

}  // namespace

void UiPainter::Paint(const UiCanvas& canvas, Vec2 targetSize, DrawList& list)
{
    UiPainter painter(list);
    painter.list.planeDistance = canvas.planeDistance;
    painter.state.toPixels = {targetSize / 2, {targetSize.x / canvas.size().x, 0}, {0, targetSize.y / canvas.size().y}};
    for (Ref<SceneObject> above = canvas.object().parent(); above; above = above->parent())
        painter.state.alpha *= GroupAlphaOf(*above);
    painter.PaintObject(canvas.object());
    painter.list.DropEmptyBatches();
}

void UiPainter::Use(const std::shared_ptr<Texture>& texture, const std::shared_ptr<Material>& material)
{
    if (!list.batches.empty()) {
        const DrawBatch& last = list.batches.back();
        const bool sameMask =
            last.clip == state.clip && last.mask == state.mask && last.maskTexture == state.maskTexture;
        if (sameMask && last.texture == texture && last.material == material)
            return;
    }
    DrawBatch& batch = list.AddBatch();
    batch.texture = texture;
    batch.material = material;
    batch.clip = state.clip;
    batch.mask = state.mask;
    batch.maskTexture = state.maskTexture;
    // Until a quad reads it smaller.
    batch.readsLargestLevel = batch.mayReadLargestLevel();
}

void UiPainter::Quad(const Rect& area, const Rect& uv, Color color, ConvexRegion region)
{
    color.a *= state.alpha;
    if (area.width <= 0 || area.height <= 0 || color.a < kInvisibleAlpha)
        return;
    Polygon cut(area);
    for (const HalfPlane& half : region)
        cut.Cut(half);
    // Only a large quad is worth the batches and triangles of its parts.
    constexpr float kLeastSplitPixels = 128 * 128;
    if (state.maskParts && !list.batches.back().material &&
        area.width * area.height * std::abs(state.toPixels.area()) >= kLeastSplitPixels)
        AddByMask(cut.corners(), area, uv, color);
    else
        Add(list.batches.back(), cut.corners(), area, uv, color);
}

void UiPainter::Add(DrawBatch& batch, const std::vector<Vec2>& polygon, const Rect& area, const Rect& uv, Color color)
{
    if (polygon.size() < 3)
        return;
    const Vec2 uvPerUnit = {uv.width / area.width, uv.height / area.height};
    if (batch.readsLargestLevel &&
        TexelsPerPixel(state.toPixels.right, state.toPixels.up, Scale(uvPerUnit, batch.texture->size())) >
            DrawBatch::kLargestLevelTexelsPerPixel)
        batch.readsLargestLevel = false;
    std::vector<DrawVertex>& vertices = batch.vertices;
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        for (const Vec2 point : {polygon[0], polygon[i - 1], polygon[i]}) {
            const Vec2 pixel = state.toPixels * point;
            vertices.push_back(
                {pixel, uv.min() + Scale(point - area.min(), uvPerUnit), color, state.pixelsToMask * pixel});
        }
    }
}

void UiPainter::AddByMask(const std::vector<Vec2>& polygon, const Rect& area, const Rect& uv, Color color)
{
    // In software the mask's filtered read and its edges cost as much as the picture under it, at every pixel. Where
    // the mask's pixels are opaque it keeps the picture as it is, but for a step of 255 here and there where the
    // masked read rounded, so there the quad goes unmasked, into a batch before the rest of it: the two do not
    // overlap, and both come after whatever the batches before hold.
    // The batch that the graphic began for this quad, while it is still empty, takes the unmasked part: left empty,
    // it would be dropped, and in the next frame each batch after it would take the kept storage of another.
    const bool isFresh = list.batches.back().vertices.empty();
    const std::shared_ptr<Texture> texture = list.batches.back().texture;
    const std::shared_ptr<Material> material = list.batches.back().material;
    if (isFresh) {
        list.batches.back().mask = MaskShape::None;
        list.batches.back().maskTexture = nullptr;
    }
    const std::size_t first = list.batches.size() - (isFresh ? 1 : 0);
    for (const MaskShape shape : {MaskShape::None, state.mask}) {
        if (shape == MaskShape::None && isFresh)
            continue;
        DrawBatch made{.texture = texture,
                       .material = material,
                       .clip = state.clip,
                       .mask = shape,
                       .maskTexture = shape == MaskShape::None ? nullptr : state.maskTexture};
        made.readsLargestLevel = made.mayReadLargestLevel();
        DrawBatch& batch = list.AddBatch();
        std::swap(made.vertices, batch.vertices);
        batch = std::move(made);
    }

    // The mask's square in the graphic's space: the lines along which u and v stay the same.
    const Frame toMask = state.pixelsToMask * state.toPixels;
    const Vec2 alongU = {toMask.right.x, toMask.up.x}, alongV = {toMask.right.y, toMask.up.y};
    const auto atU = [&](float u) { return alongU * ((u - toMask.origin.x) / Dot(alongU, alongU)); };
    const auto atV = [&](float v) { return alongV * ((v - toMask.origin.y) / Dot(alongV, alongV)); };
    for (const Sprite::MaskPart& part : *state.maskParts) {
        Polygon piece(polygon);
        if (std::isfinite(part.left))
            piece.Cut({atU(part.left), alongU});
        if (std::isfinite(part.right))
            piece.Cut({atU(part.right), -alongU});
        if (std::isfinite(part.bottom))
            piece.Cut({atV(part.bottom), alongV});
        if (std::isfinite(part.top))
            piece.Cut({atV(part.top), -alongV});
        Add(list.batches[first + (part.isOpaque ? 0 : 1)], piece.corners(), area, uv, color);
    }
}

void UiPainter::Cover(const Rect& area)
{
    const Frame& frame = state.toPixels;
    if (state.alpha < 1 || state.mask != MaskShape::None || frame.right.y != 0 || frame.up.x != 0)
        return;
    const Vec2 a = frame * area.min(), b = frame * area.max();
    const Rect pixels{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    const Rect shown = state.clip ? Overlap(pixels, *state.clip) : pixels;
    if (shown.width > 0 && shown.height > 0)
        list.covers.push_back({shown, list.batches.size() - 1});
}

float UiPainter::pixelsPerUnit() const
{
    return std::max(state.toPixels.right.length(), state.toPixels.up.length());
}

float UiPainter::leastPixelsPerUnit() const
{
    return std::min(state.toPixels.right.length(), state.toPixels.up.length());
}

void UiPainter::PaintObject(const SceneObject& object)
{
    state.alpha *= GroupAlphaOf(object);
    if (state.alpha < kInvisibleAlpha || std::abs(state.toPixels.area()) < kInvisibleArea)
        return;

    const Ref<UiMask> mask = object.GetComponent<UiMask>();
    const bool masks = mask && mask->enabled();
    if (!masks || mask->showGraphic) {
        // By index, since a list of them would be made anew for every object in every frame.
        for (int i = 0; i < object.componentCount(); ++i) {
            UiGraphic* graphic = detail::As<UiGraphic>(&object.component(i));
            if (graphic && graphic->enabled())
                Guarded(graphic, "drawing", [&] { graphic->Paint(*this); });
        }
    }
    if (masks)
        EnterMask(*mask);
    for (int i = 0; i < object.childCount(); ++i)
        PaintChild(object.child(i));
}

void UiPainter::PaintChild(const SceneObject& child)
{
    if (!child.activeSelf() || child.GetComponent<UiCanvas>())
        return;
    const Quat rotation = child.localRotation();
    const Vec3 scale = child.localScale();
    const Frame local = {child.localPosition().xy(), (rotation * Vec3::Right()).xy() * scale.x,
                         (rotation * Vec3::Up()).xy() * scale.y};
    const State outer = state;
    state.toPixels = outer.toPixels * local;
    PaintObject(child);
    state = outer;
}

void UiPainter::EnterMask(const UiMask& mask)
{
    const Rect rect = UiRect::Of(mask.object());
    const Frame shape = state.toPixels * Frame{rect.min(), {rect.width, 0}, {0, rect.height}};
    const Vec2 reach = {std::abs(shape.right.x) + std::abs(shape.up.x), std::abs(shape.right.y) + std::abs(shape.up.y)};
    const Vec2 corner = shape * Vec2{0.5f, 0.5f} - reach / 2;
    const Rect bounds = {corner.x, corner.y, reach.x, reach.y};
    state.clip = Overlap(bounds, state.clip.value_or(bounds));
    if (state.clip->width <= 0 || state.clip->height <= 0) {
        state.alpha = 0;
        return;
    }

    const Ref<UiGraphic> graphic = mask.GetComponent<UiGraphic>();
    const auto picture = mask.shape == UiMask::Shape::Picture && graphic ? graphic->picture() : nullptr;
    const bool isRound = mask.shape == UiMask::Shape::Round;
    const bool isUpright = shape.right.y == 0 && shape.up.x == 0;
    if (!picture && !isRound && isUpright)
        return;
    state.mask = picture ? MaskShape::TextureAlpha : isRound ? MaskShape::Ellipse : MaskShape::Rectangle;
    state.maskTexture = picture;
    state.pixelsToMask = shape.inverse();

    // Drawn at no more than the largest level's texels to a pixel, a picture is read from that level alone, where
    // opaque pixels give exactly 1, and so do the mask's edges well inside its rectangle: there the mask keeps what it
    // holds whole. Both of its own sides must be long enough, not only the upright box around it, since a thin mask
    // turned has a wide box and no inside that its fading edges leave alone.
    state.maskParts = nullptr;
    const auto* image = dynamic_cast<const UiImage*>(graphic.get());
    constexpr float kLeastSplitSide = 64;
    if (picture && image && image->sprite() && image->sprite()->texture() == picture &&
        TexelsPerPixel(shape.right, shape.up, picture->size()) <= DrawBatch::kLargestLevelTexelsPerPixel &&
        std::min(shape.right.length(), shape.up.length()) >= kLeastSplitSide) {
        const std::vector<Sprite::MaskPart>& parts = image->sprite()->maskParts();
        state.maskParts = parts.empty() ? nullptr : &parts;
    }
}

UiPainter::Frame UiPainter::Frame::operator*(const Frame& inner) const
{
    const Frame turn = {{}, right, up};
    return {*this * inner.origin, turn * inner.right, turn * inner.up};
}

UiPainter::Frame UiPainter::Frame::inverse() const
{
    Frame inverse = {{}, Vec2{up.y, -right.y} / area(), Vec2{-up.x, right.x} / area()};
    inverse.origin = -(inverse * origin);
    return inverse;
}
