/*
 * Cuts the area around hidden rectangles into bands, and draws a picture in two targets that take
 * turns. The scene is drawn between `BeginScene` and `EndScene`, either straight into the current
 * picture or, with multisampling, into renderbuffers that are resolved into it at the end. Each
 * `Filter` then reads the current picture, draws into the other and makes that one current.
 * Framebuffers keep the texture they were last given, so the functions that start drawing attach
 * the current one again.
 */
#include "engine/render/gl/Surface.h"

namespace {

PixelSize Quarter(PixelSize size)
{
    // A side shorter than 4 still gets one pixel: 1280 by 2 becomes 320 by 1.
    return {std::max(size.width / 4, 1), std::max(size.height / 4, 1)};
}

void AttachSampled(GLuint renderbuffer, GLenum attachment, GLenum format, PixelSize size, int samples)
{
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

// Cuts the height at every rectangle's bottom and top, then walks each band from left to right and
// keeps the gaps. In a picture of 100 by 50, hiding x 20 to 50 and y 10 to 30 leaves a full band
// below, one above, and between them pieces at x 0 to 20 and 50 to 100. The result points into
// `parts`, so the next call overwrites it.
std::span<const Rect> Bands::Around(std::span<const Rect> hidden, PixelSize size)
{
    parts.clear();
    if (hidden.empty())
        return parts;
    edges.assign({0, float(size.height)});
    for (const Rect& rect : hidden)
        edges.insert(edges.end(), {rect.y, rect.max().y});
    std::ranges::sort(edges);
    // Rectangles that share an edge would otherwise give bands of no height.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    for (std::size_t band = 1; band < edges.size(); ++band) {
        const float bottom = edges[band - 1], height = edges[band] - bottom;
        spans.clear();
        // Every rectangle's edges are among the cuts, so it spans a band's whole height or none of
        // it.
        for (const Rect& rect : hidden)
            if (rect.y <= bottom && rect.max().y >= edges[band])
                spans.emplace_back(rect.x, rect.max().x);
        std::ranges::sort(spans);
        float x = 0;
        for (const auto& [from, to] : spans) {
            if (from > x)
                parts.push_back({x, bottom, from - x, height});
            // A span may end inside an earlier, wider one: after 0 to 50, a span of 10 to 20 must
            // leave x at 50.
            x = std::max(x, to);
        }
        if (x < float(size.width))
            parts.push_back({x, bottom, float(size.width) - x, height});
    }
    return parts;
}

Surface::Surface(PixelSize size, int samples, bool readsDepthWhileTesting)
    : samples(samples), readsDepthWhileTesting(readsDepthWhileTesting), pictures{GlTarget(size), GlTarget(size)},
      smallPictures{GlTarget(Quarter(size)), GlTarget(Quarter(size))}
{
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT32F, size.width, size.height, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, scene);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture().texture, 0);
    if (isMultisampled()) {
        glBindFramebuffer(GL_FRAMEBUFFER, sampledScene);
        AttachSampled(sampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
        AttachSampled(sampledDepth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT32F, size, samples);
    }
}

void Surface::BeginScene(Painter& painter, const Material* copy)
{
    BindScene();
    if (!isMultisampled()) {
        // `Filter` and `TradePicture` change which texture is the picture, so the one attached
        // earlier may be out of date.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture().texture, 0);
    } else if (copy) {
        painter.Use(*copy);
        painter.BindTexture(GlProgram::kPicture, picture().texture);
        painter.DrawScreen();
    }
}

void Surface::WithDepthTexture(Painter& painter, const std::function<void()>& draw)
{
    // With multisampling the scene's own depth stays bound beside the copy that is read. Otherwise the texture read
    // is the scene's depth buffer itself, which a draw may not test against on most drivers; the software renderer
    // draws every pixel's commands in order straight into the texture's memory, so that a draw that writes no depth
    // reads what all before it left.
    if (isMultisampled()) {
        CopyFramebuffer(sampledScene, scene, size(), GL_DEPTH_BUFFER_BIT);
        BindScene();
    } else if (!readsDepthWhileTesting) {
        // This target has no depth buffer, so the texture can be read without being attached at
        // the same time.
        picture().Bind();
    }
    painter.BindTexture(GlProgram::kSecondary, depth, Wrap::Clamp, Filtering::Nearest);
    draw();
    // The scene may write depth again after this, so the texture must no longer be bound for
    // reading.
    painter.BindTexture(GlProgram::kSecondary, 0);
    BindScene();
}

void Surface::EndScene()
{
    // Without multisampling the scene was drawn into the picture itself, and nothing is left to
    // do.
    if (isMultisampled())
        CopyFramebuffer(sampledScene, picture().framebuffer, size(), GL_COLOR_BUFFER_BIT);
}

void Surface::Filter(Painter& painter, const Material& material, const std::string& defines, bool isSmooth)
{
    painter.Filter(pictures[current], pictures[1 - current], material, defines, shownParts, isSmooth);
    current = 1 - current;
}

void Surface::ClearNext(Painter& painter, Color color)
{
    pictures[1 - current].Bind();
    painter.Clear(color, GL_COLOR_BUFFER_BIT);
}

Image Surface::Read() const
{
    Image image(size().width, size().height);
    picture().Bind();
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());

    const auto row = [&](int y) { return image.rgba.begin() + 4 * image.width * y; };
    // OpenGL returns the bottom row first, so the rows are mirrored. With an odd height the middle
    // row stays: of 5 rows, 0 trades with 4 and 1 with 3.
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
    for (std::size_t alpha = 3; alpha < image.rgba.size(); alpha += 4)
        image.rgba[alpha] = 255;
    return image;
}

void Surface::TradePicture(GlObject<GlKind::Texture>& other)
{
    GlTarget& target = pictures[current];
    // The caller is left owning the old texture, which `scene` may still have attached until
    // `BeginScene` or `BindPictureWithDepth` replaces it.
    swap(target.texture, other);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
}

void Surface::BindPictureWithDepth()
{
    glBindFramebuffer(GL_FRAMEBUFFER, scene);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture().texture, 0);
    glViewport(0, 0, size().width, size().height);
}

void Surface::BindScene() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, isMultisampled() ? sampledScene : scene);
    glViewport(0, 0, size().width, size().height);
}
