#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

class SceneObject;

/// What one camera is to draw in one frame. Renderers fill it. One queue serves camera after camera, and keeps its
/// storage from one to the next.
class RenderQueue {
public:
    /// What turns an object's true pose into the one to draw, for bodies between two physics steps, by the object's
    /// address.
    class PoseCorrections {
    public:
        void Clear() { corrections.clear(); }
        void Add(const SceneObject* object, const Mat4& correction) { corrections.emplace_back(object, correction); }
        /// Once all are added.
        void Sort();
        const Mat4* Find(const SceneObject* object) const;
        bool empty() const { return corrections.empty(); }

    private:
        std::vector<std::pair<const SceneObject*, Mat4>> corrections;
    };

    struct Item {
        std::shared_ptr<Material> material;
        std::shared_ptr<Texture> texture;  // in place of the material's "_MainTex"
        std::shared_ptr<Mesh> mesh;        // or else `loose`
        int slot = 0;
        const Geometry* loose = nullptr;
        Mat4 pose;
        float depth = 0;
        int order = 0;
        std::size_t rank = 0;  // for sorting
    };

    /// Empties the queue, and keeps its storage.
    void Clear();
    /// Empties the queue for the camera.
    void Begin(const SceneObject& camera, const Mat4& projection, const PoseCorrections& corrections);

    /// The object's world matrix as it is to be drawn.
    Mat4 PoseOf(const SceneObject& object) const;
    Vec3 cameraPosition() const { return cameraPose.translation(); }
    Vec3 cameraRight() const { return cameraPose.columns[0].xyz(); }
    Vec3 cameraUp() const { return cameraPose.columns[1].xyz(); }
    Vec3 cameraForward() const { return cameraPose.columns[2].xyz(); }
    const Mat4& viewProjection() const { return worldToClip; }
    bool IsInView(const Bounds& bounds) const;
    /// Parts of the target, in pixels, that were cleared to the nearest depth, where no draw that tests depth shows:
    /// a mesh that lies wholly inside one of them is left out. They must outlast the renderers' submissions.
    void HideIn(std::span<const Rect> rects, Vec2 size);
    /// Whether the box lies wholly inside one of those parts, and nowhere at the nearest depth.
    bool IsWhollyHidden(const Bounds& bounds) const;
    /// Whether something inside the box may be: its outline meets one of those parts, or it has none.
    bool MayHideSomeOf(const Bounds& bounds) const;
    /// Whether the material, drawn over the box, would fail the depth test everywhere for that reason: it tests depth,
    /// and each of its copies stands where its mesh does.
    bool IsHidden(const Bounds& bounds, const Material& material) const;
    /// About how many pixels of the target, as `HideIn` gave its size, the box spans at the depth of its middle: the
    /// projection of its diagonal. Infinite where that is not known, or the box reaches behind the camera.
    float PixelsAcross(const Bounds& bounds) const;
    /// The part of the target, in whole pixels and as `HideIn` gave its size, outside which nothing queued so far can
    /// draw, with `margin` pixels to spare all round; none where that is not known: a box that reaches behind the
    /// camera, or a shader that draws copies of its mesh elsewhere. Empty where nothing is queued.
    std::optional<Rect> QueuedArea(float margin) const;

    /// Solid parts of `isScenery` meshes are set aside, to be merged with their neighbours.
    void AddMesh(const std::shared_ptr<Mesh>& mesh, std::span<const std::shared_ptr<Material>> materials,
                 const Mat4& pose, bool isScenery = false);
    /// How much loose geometry is about to be written into it, at most; `{}` for none.
    struct Room {
        std::size_t vertices;
        std::size_t indices;
    };
    /// Gives empty geometry to fill, in world space, for this frame only. It is sorted by `centre`. With `room`, it
    /// comes with at least that much storage.
    Geometry& AddLoose(std::shared_ptr<Material> material, std::shared_ptr<Texture> texture, Vec3 centre, int order = 0,
                       Room room = {});
    /// Solid things by material, then near to far; see-through things by order, then far to near.
    void Sort();

    std::vector<Item> solid;
    std::vector<Item> seeThrough;
    std::vector<Item> scenery;

private:
    void Add(Item item, Vec3 centre);
    /// The box's outline on the target, in pixels, and a pixel wider all round; none where it reaches behind the
    /// camera or to the nearest depth.
    struct Outline {
        Vec2 from, to;
    };
    std::optional<Outline> OutlineOf(const Bounds& bounds) const { return OutlineOf(bounds, worldToClip, false); }
    /// The same for a box in the space that `toClip` takes to the card's, which may reach the nearest depth.
    std::optional<Outline> OutlineOf(const Bounds& bounds, const Mat4& toClip, bool mayReachNearest) const;

    /// How far into the depth range, from the nearest, a box must stay to count as hidden: the hidden parts pass only
    /// fragments at the nearest depth itself.
    static constexpr float kNearestShare = 1 - 1e-4f;

    static const PoseCorrections kNoCorrections;

    const PoseCorrections* corrections = &kNoCorrections;
    Mat4 cameraPose;
    Mat4 worldToClip;
    float verticalZoom = 0;  // of the projection
    std::array<Vec4, 6> viewPlanes;
    std::span<const Rect> hidden;
    Vec2 targetSize;
    /// Those of the frames before too, of which the first `looseUsed` are this camera's. The others keep their storage,
    /// and one with room enough is handed out before one that would have to grow.
    std::vector<std::unique_ptr<Geometry>> looseGeometry;
    std::size_t looseUsed = 0;
    std::vector<std::pair<const Material*, std::size_t>> firstUses;
};

/// A rectangle that reaches `right` and `up` from its centre.
void AddQuad(Geometry& geometry, Vec3 centre, Vec3 right, Vec3 up, Color color, Rect uv = {0, 0, 1, 1});
