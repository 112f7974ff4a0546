/*
 * Covers the way from picture bytes to pixels for PNG, JPEG and SVG, including broken and
 * oversized input, and then how a chosen resolution is fitted into a window. Encode makes real
 * file contents from an Image, which the tests decode again, cut short or damage. Texture::Decode
 * answers bad bytes with an empty result, while Content::Load throws DataError. Tests that load by
 * name first write their files into a TestWorld.
 */
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/TestWorld.h"

#include <SDL2/SDL_image.h>

#include <fstream>

namespace {

// Writes the picture to a temporary file and gives back the bytes. For a JPEG the PNG is loaded
// again and saved over under the same name; as that name has no extension, the format has to be
// told from the contents.
std::string Encode(const Image& image, bool asJpeg = false)
{
    const TempFolder folder;
    const std::filesystem::path file = folder.path() / "picture";
    EXPECT_TRUE(image.SavePng(file));
    if (asJpeg) {
        const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(IMG_Load(file.c_str()), &SDL_FreeSurface);
        EXPECT_EQ(IMG_SaveJPG(surface.get(), file.c_str(), 95), 0);
    }
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace

TEST(Image, PngAndJpegDecode)
{
    Image image(24, 16, {1, 0, 0});
    EXPECT_NEAR(Image::Decode(Encode(image, true)).value().At(23, 15).r, 1, 0.02f);
    // The see-through pixel is set only after the JPEG check, since JPEG has no alpha. PNG loses
    // nothing, and an alpha of 0.2 is exactly 51 of 255, so the comparison can be exact.
    image.Set(2, 1, {0, 0, 1, 0.2f});
    EXPECT_EQ(Image::Decode(Encode(image)).value().rgba, image.rgba);
}

TEST(Image, ABrokenOrOversizedPictureIsAFailedLoad)
{
    const std::string png = Encode(Image(64, 64, Color::White()));
    const std::string jpeg = Encode(Image(64, 64, Color::White()), true);
    // Besides plain rubbish there are pictures with a sound header and bad data: the start of the
    // compressed PNG data is overwritten, and the JPEG lacks only its last 20 bytes. A partly
    // decoded picture must count as failed too.
    const std::string cases[] = {
        "",
        "not a picture",
        png.substr(0, png.size() / 2),
        std::string(png).replace(png.find("IDAT") + 4, 8, "scribble"),
        jpeg.substr(0, jpeg.size() - 20),
        jpeg.substr(0, 30),
        Encode(Image(Image::kMaxSide + 1, 1)),
        Encode(Image(1, Image::kMaxSide + 1), true),
        R"(<svg width="8" height="8"></svg>)",  // only the content's own pictures may be SVG
    };
    for (const std::string& bytes : cases)
        EXPECT_FALSE(Texture::Decode(bytes)) << "case " << &bytes - cases;

    TestWorld world;
    world.WriteContent("huge.svg", R"(<svg width="90000" height="8"></svg>)");
    // 40 bytes hold the PNG signature and the 33rd byte ends the header chunk, so the size can be
    // read but no pixels follow.
    world.WriteContent("cut.png", png.substr(0, 40));
    EXPECT_THROW(Content::Load<Texture>("huge"), DataError);
    EXPECT_THROW(Content::Load<Sprite>("cut"), DataError);
}

TEST(Image, AnSvgGivesASpriteItsSizeBorderAndPixels)
{
    TestWorld world;
    world.WriteContent("tile.svg", R"(<svg stroke-width="3" viewBox="0 0 40 20" data-slice="1 2 3 4">
        <rect width="40" height="10" fill="#f00"/></svg>)");
    const auto sprite = Content::Load<Sprite>("tile");
    // The SVG has no width or height, so its size comes from the viewBox.
    EXPECT_EQ(sprite->size(), (Vec2{40, 20}));
    EXPECT_EQ(sprite->border(), (Vec4{1, 2, 3, 4}));
    EXPECT_EQ(sprite->texture()->pixels().At(20, 5), (Color{1, 0, 0}));
    // The rectangle fills only y from 0 to 10, so row 0 is the top of the picture and row 15 stays
    // transparent.
    EXPECT_EQ(sprite->texture()->pixels().At(20, 15).a, 0);
}

TEST(Image, SvgsDecodedAheadAreThoseDecodedWhenAskedForInAnyOrder)
{
    TestWorld world;
    // More than the decoders hold at a time, taken last first, one let go of and one dropped while it may be decoding.
    constexpr int kCount = 9;
    std::vector<std::shared_ptr<Texture>> ahead, plain;
    for (int i = 0; i < kCount; ++i) {
        const std::string name = fmt::format("face{}", i);
        // Each circle has its own radius, 4 to 28, and its own red, so a result handed to the
        // wrong texture would be noticed.
        world.WriteContent(name + ".svg", fmt::format(R"(<svg width="64" height="64"><circle cx="32" cy="32" r="{}"
            fill="#{:02x}8040"/></svg>)",
                                                      4 + 3 * i, 20 * i));
        ahead.push_back(Texture::Open(name));
        ahead.back()->DecodeAhead();
        plain.push_back(Texture::Open(name));
    }
    // The texture that forgets its early decoding is still read below and has to give the right
    // pixels; the one that is reset is skipped.
    ahead[2]->ForgetAhead();
    ahead[5].reset();
    for (int i = kCount - 1; i >= 0; --i) {
        if (!ahead[i])
            continue;
        const Image& decoded = ahead[i]->pixels();
        EXPECT_EQ(decoded.rgba, plain[i]->pixels().rgba) << i;
        EXPECT_EQ(decoded.At(32, 32), plain[i]->pixels().At(32, 32));
    }
}

TEST(Screen, TheResolutionIsFittedIntoADisplayAndIgnoredByAResizableWindow)
{
    TestWorld world;
    Screen::SetWindow({960, 600}, {1920, 1200}, false);
    EXPECT_EQ(Screen::height(), 1200);
    Screen::SetResolution(1280, 720);
    // 1280 by 720 grows by 1.5, the smaller of 1920 / 1280 and 1200 / 720, to 1920 by 1080. The
    // 120 rows left over are shared out as 60 above and 60 below.
    EXPECT_EQ(Screen::placeInWindow(), (Rect{0, 60, 1920, 1080}));
    // Window points count 2 pixels each, so (960, 30) is pixel (1920, 60), the top right corner of
    // the picture. Screen heights count upwards, hence 720 and not 0.
    EXPECT_LT(Distance(Screen::FromWindow({960, 30}), {1280, 720}), 0.01f);

    Screen::SetWindow({800, 600}, {800, 600}, true);
    EXPECT_EQ(Screen::size(), (Vec2{800, 600}));
}
