#pragma once

#include "engine/render/gl/Painter.h"

/// What a picture leaves to be drawn around rectangles that something laid over it hides: upright bands, from the
/// bottom up, kept from one frame to the next.
class Bands {
public:
    /// Empty when nothing is hidden.
    std::span<const Rect> Around(std::span<const Rect> hidden, PixelSize size);

private:
    std::vector<float> edges;
    std::vector<std::pair<float, float>> spans;
    std::vector<Rect> parts;
};

/// The buffers in which the picture for the screen or for one render texture is put together.
class Surface {
public:
    /// `samples` is 0 for no multisampling. `readsDepthWhileTesting` keeps the scene's depth buffer bound while the
    /// scene reads it as a texture, which only a renderer that draws into the texture's own memory in order allows.
    Surface(PixelSize size, int samples, bool readsDepthWhileTesting = false);

    PixelSize size() const { return pictures[0].size; }
    bool isMultisampled() const { return samples > 0; }
    /// Valid outside `BeginScene` and `EndScene`. It has no depth buffer.
    const GlTarget& picture() const { return pictures[current]; }
    /// Two targets of a quarter the size.
    const GlTarget& small(int index) const { return smallPictures[index]; }

    /// Binds colour and depth for drawing the world. `copy` brings the picture so far along, and null drops it.
    void BeginScene(Painter& painter, const Material* copy);
    /// Lets the draws inside `draw` read the scene's depth. They write none, and test against it only where
    /// `testsDepthWhileRead`.
    void WithDepthTexture(Painter& painter, const std::function<void()>& draw);
    /// Whether the draws inside `WithDepthTexture` still have the scene's depth buffer to test against.
    bool testsDepthWhileRead() const { return isMultisampled() || readsDepthWhileTesting; }
    void EndScene();
    /// Binds the same buffers as `BeginScene`, with whatever they hold.
    void BindScene() const;
    /// Binds the picture with a depth buffer of a single sample, for drawing over the finished picture.
    void BindPictureWithDepth();

    /// Replaces the picture with itself as seen through the material, where it shows; it is read filtered unless
    /// `isSmooth` is false.
    void Filter(Painter& painter, const Material& material, const std::string& defines = {}, bool isSmooth = true);
    /// Limits `Filter` to these parts of the picture, in whole pixels, until it is called again; empty for all of it.
    /// What lies outside them must be covered before the picture is shown.
    void ShowOnly(std::span<const Rect> parts) { shownParts.assign(parts.begin(), parts.end()); }
    /// Clears the picture that the next `Filter` draws into, for one limited to some parts of it.
    void ClearNext(Painter& painter, Color color);
    Image Read() const;
    /// Trades the picture's texture for `other`, of the same size and with a single level, which the picture is then
    /// drawn into.
    void TradePicture(GlObject<GlKind::Texture>& other);

private:
    int samples;
    bool readsDepthWhileTesting;
    int current = 0;
    GlTarget pictures[2];
    GlTarget smallPictures[2];
    GlObject<GlKind::Texture> depth;
    GlObject<GlKind::Framebuffer> scene;
    std::vector<Rect> shownParts;

    // With multisampling the world is drawn here, and `scene` only holds the resolved depth.
    GlObject<GlKind::Renderbuffer> sampledColor;
    GlObject<GlKind::Renderbuffer> sampledDepth;
    GlObject<GlKind::Framebuffer> sampledScene;
};
