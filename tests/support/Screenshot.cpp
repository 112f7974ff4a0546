/*
 * Takes one picture of the current frame in the constructor and lets a test question it. The other
 * methods read that stored image, so a later frame needs a new `Screenshot`. Lookups take
 * fractions of the screen from the bottom left, while the image counts its rows from the top.
 */
#include "support/Screenshot.h"

#include "engine/data/ContentRoots.h"
#include "engine/render/Graphics.h"
#include "support/TestWorld.h"

#include <fmt/core.h>

namespace {

// The largest gap in a single channel: (1, 0.5, 0) against (0.9, 0.5, 0.2) gives 0.2.
float Difference(Color a, Color b)
{
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

std::string Spell(Color color)
{
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b);
}

}  // namespace

Screenshot::Screenshot() : image(Engine::Get<Graphics>().Capture()) {}

Color Screenshot::At(float x, float y) const
{
    // Turns y over, then clamps. With 100 rows, y = 0.25 gives row 75, and y = 0 gives 100, held
    // to 99.
    return image.At(std::clamp(FloorToInt(x * float(image.width)), 0, image.width - 1),
                    std::clamp(FloorToInt((1 - y) * float(image.height)), 0, image.height - 1));
}

int Screenshot::Count(Color color, float tolerance) const
{
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            count += Difference(image.At(x, y), color) <= tolerance;
    return count;
}

std::string Screenshot::ScanQrCode() const
{
    const TempFolder folder;
    const auto picture = folder.path() / "frame.png";
    EXPECT_TRUE(image.SavePng(picture));
    const std::string command = fmt::format("zbarimg --quiet --raw --nodbus '{}'", picture.string());
    // Declared after `folder` and so destroyed before it: `pclose` waits for the scanner to end
    // before the picture is deleted.
    const std::unique_ptr<FILE, decltype(&pclose)> scanner(popen(command.c_str(), "r"), pclose);
    std::string text(4096, '\0');
    text.resize(scanner ? std::fread(text.data(), 1, text.size(), scanner.get()) : 0);
    if (text.ends_with('\n'))
        text.pop_back();
    return text;
}

void Screenshot::Save(const std::string& name) const
{
    const std::filesystem::path file = BuildFolder() / "screenshots" / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(image.SavePng(file)) << "Cannot write " << file;
}

testing::AssertionResult IsNear(Color actual, Color expected, float tolerance)
{
    if (Difference(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << Spell(actual) << " is not " << Spell(expected);
}
