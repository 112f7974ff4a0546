// Compares two folders of pictures of the same name, such as the benchmarks' stops drawn by two builds, and shows where
// they differ.

#include "engine/render/Image.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace {

constexpr const char* kUsage = R"(Usage: compare_pictures BEFORE AFTER OUT [PREFIX]

Reads each PNG of the folder AFTER whose name starts with PREFIX and the one of the same name in BEFORE, and prints
for each its PSNR (in dB, over red, green and blue), the share of its pixels that differ at all and the share that
differ by more than 8 of 255 in a channel, then the lowest, median and highest PSNR. For each pair that differs it
writes into OUT:
  NAME.png       the picture after, dimmed, with what differs in red, the brighter the more
  NAME_zoom.png  the part of 160 by 90 pixels where they differ most, before, after and the difference side by side,
                 four times as large
)";

// The limit is strict: a difference of 8 is not counted, 9 is. The usage text and the heading of
// the printed table repeat the number and must change with it.
constexpr int kVisible = 8;
constexpr int kZoomWidth = 160, kZoomHeight = 90, kZoom = 4;

// Four bytes a pixel, row after row without padding: at width 10, green of (3, 2) is byte 4 * (2 *
// 10 + 3) + 1 = 93. Nothing checks that x and y lie within the image.
int Channel(const Image& image, int x, int y, int channel)
{
    return image.rgba[4 * (std::size_t(y) * std::size_t(image.width) + std::size_t(x)) + std::size_t(channel)];
}

/// The largest difference of a pixel's red, green or blue, and the sum of the squared differences.
std::pair<int, long> PixelDifference(const Image& before, const Image& after, int x, int y)
{
    int most = 0;
    long squares = 0;
    // Alpha is left out, so pictures that differ in nothing else count as the same. Differences of
    // 3, -5 and 0 give 5 and 9 + 25 = 34.
    for (int channel = 0; channel < 3; ++channel) {
        const int difference = std::abs(Channel(before, x, y, channel) - Channel(after, x, y, channel));
        most = std::max(most, difference);
        squares += long(difference) * difference;
    }
    return {most, squares};
}

struct Comparison {
    double psnr = INFINITY;  // dB; infinite when the two are the same
    double differing = 0;    // share of the pixels
    double visible = 0;      // share of the pixels that differ by more than kVisible in a channel
    int zoomX = 0, zoomY = 0;
};

std::optional<Image> Read(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    std::stringstream bytes;
    bytes << stream.rdbuf();
    // Tests the file's own stream, so a file that cannot be opened gives nullopt without being
    // decoded.
    return stream ? Image::Decode(bytes.str()) : std::nullopt;
}

/// The top left of the window of the zoom's size where the squared differences add up to the most.
std::pair<int, int> WorstWindow(const std::vector<long>& squares, int width, int height)
{
    const int windowWidth = std::min(kZoomWidth, width), windowHeight = std::min(kZoomHeight, height);
    // Sums over rectangles from the top left, one row and column larger than the picture.
    std::vector<long> sums(std::size_t(width + 1) * std::size_t(height + 1), 0);
    const auto sum = [&](int x, int y) -> long& {
        return sums[std::size_t(y) * std::size_t(width + 1) + std::size_t(x)];
    };
    // Each entry holds the sum of all pixels above and left of it, with the overlap of its two
    // neighbours taken off once. For rows 1 2 and 3 4 the last is 4 + 4 + 3 - 1 = 10. Row and
    // column 0 stay zero, so the edges need no special case.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            sum(x + 1, y + 1) = squares[std::size_t(y) * std::size_t(width) + std::size_t(x)] + sum(x, y + 1) +
                                sum(x + 1, y) - sum(x, y);
    // Below any possible total, so the first window is taken even if nothing differs; among equals
    // the first found stays.
    long best = -1;
    std::pair<int, int> at;
    // Four look-ups give a window's total whatever its size. Stepping by two pixels both ways
    // leaves about a quarter of the windows to try.
    for (int y = 0; y + windowHeight <= height; y += 2)
        for (int x = 0; x + windowWidth <= width; x += 2) {
            const long total =
                sum(x + windowWidth, y + windowHeight) - sum(x, y + windowHeight) - sum(x + windowWidth, y) + sum(x, y);
            if (total > best)
                best = total, at = {x, y};
        }
    return at;
}

// Both images must have the same size, which main checks first. map and squares are overwritten
// for each pair; squares then tells WorstWindow where to look.
Comparison Compare(const Image& before, const Image& after, Image& map, std::vector<long>& squares)
{
    Comparison result;
    long total = 0, differing = 0, visible = 0;
    squares.assign(std::size_t(after.width) * std::size_t(after.height), 0);
    map = Image(after.width, after.height);
    for (int y = 0; y < after.height; ++y)
        for (int x = 0; x < after.width; ++x) {
            const auto [most, sum] = PixelDifference(before, after, x, y);
            squares[std::size_t(y) * std::size_t(after.width) + std::size_t(x)] = sum;
            total += sum;
            differing += most > 0;
            visible += most > kVisible;
            const Color shown = after.At(x, y);
            // A third of the mean brightness, so at most 0.33. A pixel that differs gets a red of
            // at least about 0.37 and stands out even from white.
            const float dim = (shown.r + shown.g + shown.b) / 9;
            // Even the least difference shows; 64 of 255 is full red.
            const float red = most == 0 ? dim : std::min(1.0f, 0.35f + float(most) / 64);
            map.Set(x, y, most == 0 ? Color{dim, dim, dim, 1} : Color{red, dim * 0.5f, dim * 0.5f, 1});
        }
    const double pixels = double(after.width) * double(after.height);
    // With no difference the PSNR stays infinite instead of dividing by zero. If every channel is
    // off by 1, the mean square is 1 and the result 48.1 dB.
    if (total > 0)
        result.psnr = 10 * std::log10(255.0 * 255.0 / (double(total) / (3 * pixels)));
    result.differing = double(differing) / pixels;
    result.visible = double(visible) / pixels;
    return result;
}

/// Before, after and the difference, each scaled up.
Image Zoomed(const Image& before, const Image& after, int left, int top)
{
    // The same clipped size as in WorstWindow, so a window from there stays inside the picture.
    const int width = std::min(kZoomWidth, after.width), height = std::min(kZoomHeight, after.height);
    constexpr int kGap = 4;
    Image zoom(3 * width * kZoom + 2 * kGap, height * kZoom, Color::White());
    for (int y = 0; y < height * kZoom; ++y)
        for (int x = 0; x < width * kZoom; ++x) {
            // Whole-number division repeats each source pixel over a block of 4 by 4.
            const int fromX = left + x / kZoom, fromY = top + y / kZoom;
            const Color was = before.At(fromX, fromY), is = after.At(fromX, fromY);
            // The difference four times as strong, about grey.
            const auto amplified = [](float a, float b) { return std::clamp(0.5f + 4 * (b - a), 0.0f, 1.0f); };
            zoom.Set(x, y, was);
            zoom.Set(width * kZoom + kGap + x, y, is);
            // Equal colours come out as 0.5; 0.1 brighter gives 0.9, and from 0.125 on it is
            // clipped to 1.
            zoom.Set(2 * (width * kZoom + kGap) + x, y,
                     Color{amplified(was.r, is.r), amplified(was.g, is.g), amplified(was.b, is.b), 1});
        }
    return zoom;
}

std::string Decibels(double psnr)
{
    return std::isinf(psnr) ? "same" : fmt::format("{:.1f}", psnr);
}

}  // namespace

// Pairs the pictures by their path within the two folders, reports on each pair and sums up.
// Returns 2 for a wrong number of arguments and 1 when a folder or picture cannot be used, when
// sizes differ or when nothing was compared; pictures that merely differ still give 0.
int main(int argc, char** argv)
{
    if (argc < 4 || argc > 5) {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    const std::filesystem::path beforeFolder = argv[1], afterFolder = argv[2], out = argv[3];
    const std::string prefix = argc == 5 ? argv[4] : "";
    std::error_code error;
    std::filesystem::create_directories(out, error);
    if (error) {
        fmt::print(stderr, "Cannot make {}: {}\n", out.string(), error.message());
        return 1;
    }

    std::vector<std::filesystem::path> names;
    // A scene's name may hold a folder, and its pictures stand in that folder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(afterFolder, error)) {
        const std::filesystem::path name = entry.path().lexically_relative(afterFolder);
        // The prefix is matched against the path within the folder, not the bare file name. Zoomed
        // pictures written by an earlier run are passed over.
        if (entry.is_regular_file() && name.string().starts_with(prefix) && name.extension() == ".png" &&
            !name.string().ends_with("_zoom.png"))
            names.push_back(name);
    }
    if (error) {
        fmt::print(stderr, "Cannot read {}: {}\n", afterFolder.string(), error.message());
        return 1;
    }
    // A folder is listed in no set order; sorting keeps two reports comparable.
    std::ranges::sort(names);

    int failures = 0;
    std::vector<std::pair<double, std::string>> decibels;
    fmt::print("{:<48} {:>8} {:>9} {:>9}\n", "picture", "PSNR dB", "differ %", "> 8 %");
    Image map;
    std::vector<long> squares;
    for (const std::filesystem::path& name : names) {
        const std::optional<Image> before = Read(beforeFolder / name), after = Read(afterFolder / name);
        if (!before || !after) {
            fmt::print("{:<48} cannot read it {}\n", name.string(), before ? "after" : "before");
            ++failures;
            continue;
        }
        // Compare reads both images by the size of the second, so unequal ones must stop here.
        if (before->width != after->width || before->height != after->height) {
            fmt::print("{:<48} {}x{} before, {}x{} after\n", name.string(), before->width, before->height, after->width,
                       after->height);
            ++failures;
            continue;
        }
        const Comparison comparison = Compare(*before, *after, map, squares);
        fmt::print("{:<48} {:>8} {:>9.3f} {:>9.3f}\n", name.string(), Decibels(comparison.psnr),
                   100 * comparison.differing, 100 * comparison.visible);
        decibels.emplace_back(comparison.psnr, name.string());
        if (comparison.differing == 0)
            continue;
        const auto [left, top] = WorstWindow(squares, after->width, after->height);
        std::filesystem::path zoom = out / name;
        // hall/a.png becomes hall/a_zoom.png, beside the map in the same subfolder.
        zoom.replace_filename(name.stem().string() + "_zoom.png");
        std::filesystem::create_directories(zoom.parent_path(), error);
        if (!map.SavePng(out / name) || !Zoomed(*before, *after, left, top).SavePng(zoom)) {
            fmt::print(stderr, "Cannot write into {}\n", out.string());
            return 1;
        }
    }
    // The summary below needs at least one entry for its lowest, median and highest.
    if (decibels.empty()) {
        fmt::print(stderr, "No picture named {}*.png in {}\n", prefix, afterFolder.string());
        return 1;
    }
    // Sorts by PSNR, then by name; infinite values, from pictures that are the same, come last.
    // With an even count the median is the upper of the middle two: of 4, the third.
    std::ranges::sort(decibels);
    fmt::print("\n{} pictures, {} the same; PSNR lowest {} ({}), median {}, highest {}\n", decibels.size(),
               std::ranges::count_if(decibels, [](const auto& entry) { return std::isinf(entry.first); }),
               Decibels(decibels.front().first), decibels.front().second, Decibels(decibels[decibels.size() / 2].first),
               Decibels(decibels.back().first));
    return failures == 0 ? 0 : 1;
}
