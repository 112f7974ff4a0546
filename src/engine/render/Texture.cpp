/*
 * Keeps a picture as its file's bytes, as decoded pixels or both, and as neither once only the
 * graphics card holds it. Opening a file just measures it; the first call for pixels decodes the
 * bytes, or collects them from a background job. Those jobs share one queue, one mutex and a limit
 * on pictures not yet collected. Replacing the whole contents goes through ResetPixels, which
 * first lets go of a pending job, and writing pixels by code drops the file's bytes, which no
 * longer match.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/Svg.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

/// One picture's decoding, which whoever comes first does: a thread of the decoders, or `pixels` itself.
struct TextureDecoding {
    // Changed only under the mutex of Decoders. A job goes through all four in order, or straight
    // from Queued to Taken when its owner comes before any thread does.
    enum class Stage { Queued, Decoding, Ready, Taken };
    std::string bytes;
    std::optional<Image> decoded;
    Stage stage = Stage::Queued;
};

namespace {

std::optional<Image> DecodeFile(std::string_view bytes)
{
    std::optional<Image> decoded = Image::Decode(bytes);
    return decoded ? decoded : Image::DecodeSvg(bytes);
}

bool IsSvg(std::string_view bytes)
{
    return bytes.find("<svg") != std::string_view::npos;
}

/// A few threads that decode pictures before they are drawn. So that what they decode ahead does not pile up in
/// memory, they stop while a few of their pictures wait to be taken.
class Decoders {
public:
    /// Never destroyed, since the content's textures may outlive it at exit. Its threads only wait once their work
    /// is done.
    static Decoders& Get()
    {
        static Decoders& decoders = *new Decoders();
        return decoders;
    }

    void Add(std::shared_ptr<TextureDecoding> job)
    {
        {
            const std::lock_guard lock(mutex);
            // The threads start with the first job, and wait for this lock until it is in the
            // queue.
            if (!std::exchange(isStarted, true))
                for (int i = 0; i < kThreads; ++i)
                    std::thread([this] { Work(); }).detach();
            queue.push_back(std::move(job));
        }
        wake.notify_one();
    }

    /// The pixels of `job`, from a thread that decoded them, or decoded here and now when none has begun.
    std::optional<Image> Take(TextureDecoding& job)
    {
        std::optional<Image> decoded;
        // The job is marked Taken by now, so no thread will begin it too. A decoding that failed
        // on a thread still counts as finished: its empty result is returned, not tried again
        // here.
        if (!Finish(job, decoded))
            decoded = DecodeFile(job.bytes);
        return decoded;
    }

    /// Nobody will take the job's pixels.
    void Drop(TextureDecoding& job)
    {
        std::optional<Image> decoded;
        Finish(job, decoded);
    }

private:
    using Stage = TextureDecoding::Stage;
    static constexpr int kThreads = 3;
    static constexpr int kMostWaiting = 4;

    /// Ends the job, with its pixels if a thread has decoded them.
    bool Finish(TextureDecoding& job, std::optional<Image>& decoded)
    {
        std::unique_lock lock(mutex);
        // A thread in the middle of decoding cannot be stopped, so both Take and Drop block until
        // it is done.
        done.wait(lock, [&] { return job.stage != Stage::Decoding; });
        const Stage was = std::exchange(job.stage, Stage::Taken);
        if (was != Stage::Ready)
            return false;
        decoded = std::move(job.decoded);
        job.decoded.reset();
        // Frees the place that Work took for this job, and wakes a thread that may be held up by
        // the limit.
        --waiting;
        wake.notify_one();
        return true;
    }

    void Work()
    {
        for (;;) {
            std::shared_ptr<TextureDecoding> job;
            {
                std::unique_lock lock(mutex);
                // With two pictures decoded but not taken and two more being decoded, waiting is
                // 4, and the third thread sleeps even though jobs are queued.
                wake.wait(lock, [&] { return !queue.empty() && waiting < kMostWaiting; });
                job = std::move(queue.front());
                queue.pop_front();
                // Taken or dropped while it was still queued; it never counted towards waiting.
                if (job->stage != Stage::Queued)
                    continue;
                job->stage = Stage::Decoding;
                ++waiting;
            }
            // Done without the lock, so that the other threads and the callers can go on
            // meanwhile.
            std::optional<Image> decoded = DecodeFile(job->bytes);
            {
                const std::lock_guard lock(mutex);
                job->decoded = std::move(decoded);
                job->stage = Stage::Ready;
            }
            // Wakes all, since each waiter looks at its own job and a single wake could reach the
            // wrong one.
            done.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable wake, done;
    std::deque<std::shared_ptr<TextureDecoding>> queue;
    int waiting = 0;  // being decoded, or decoded and not taken yet
    bool isStarted = false;
};

}  // namespace

std::shared_ptr<Texture> Texture::Create(Image pixels)
{
    auto texture = std::make_shared<Texture>();
    texture->SetPixels(std::move(pixels));
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes)
{
    std::optional<Image> decoded = Image::Decode(bytes);
    return decoded ? Create(std::move(*decoded)) : nullptr;
}

std::shared_ptr<Texture> Texture::Open(const std::string& path)
{
    for (const char* ending : {".svg", ".png", ".jpg", ".jpeg"}) {
        if (!Content::Find(path + ending))
            continue;
        auto texture = std::make_shared<Texture>();
        std::string bytes = Content::ReadFile(path + ending);
        const std::optional<PixelSize> size = Image::Measure(bytes);
        if (!size)
            throw DataError(fmt::format("{}{}: the picture is broken, or larger than {} pixels a side", path, ending,
                                        Image::kMaxSide));
        // Must come before the bytes are stored, because it clears fileBytes.
        texture->ResetPixels(*size);
        texture->fileBytes = std::move(bytes);
        return texture;
    }
    return Content::Find(path + ".yaml") ? Content::Load<RenderTexture>(path) : nullptr;
}

const Image& Texture::pixels() const
{
    if (!image.rgba.empty())
        return image;
    std::optional<Image> decoded = ahead ? Decoders::Get().Take(*ahead) : DecodeFile(fileBytes);
    ahead.reset();
    if (!decoded && !fileBytes.empty())
        Log::Error("{}: the picture is broken", path);

    // A picture that cannot be decoded becomes a blank one of the measured size, so callers still
    // get width() by height() pixels and the decoding is not tried again at each call.
    image = decoded ? std::move(*decoded) : Image(width(), height());
    if (PixelSize{image.width, image.height} != pixelSize)
        image = image.Resized(width(), height());
    return image;
}

Texture::~Texture()
{
    ForgetAhead();
}

void Texture::DecodeAhead()
{
    if (ahead || !image.rgba.empty() || !IsSvg(fileBytes))
        return;
    ahead = std::make_shared<TextureDecoding>();
    // A copy, since the texture may clear its own bytes or be destroyed while a thread still holds
    // the job.
    ahead->bytes = fileBytes;
    Decoders::Get().Add(ahead);
}

void Texture::ForgetAhead() const
{
    // A finished job that nobody took would hold its place for good, and four of them would stop
    // the threads.
    if (ahead)
        Decoders::Get().Drop(*std::exchange(ahead, nullptr));
}

void Texture::ReleasePixels()
{
    // Pixels made by code stay while keepsPixels is on, since no file could bring them back.
    if (isFromFile() || !keepsPixels)
        image = {};
}

void Texture::SetPixels(Image pixels)
{
    ResetPixels({pixels.width, pixels.height});
    image = std::move(pixels);
}

void Texture::SetRegion(int x, int y, const Image& patch)
{
    if (x < 0 || y < 0 || x + patch.width > width() || y + patch.height > height())
        throw std::out_of_range("The region lies outside the texture");
    drawnPart = kWhole;
    if (isHeldByCard()) {
        patches.push_back({x, y, patch});
        return;
    }
    // Decodes the file while its bytes are still there. They are cleared next, or a later release
    // and decoding would lose the patch.
    pixels();
    fileBytes.clear();
    for (int row = 0; row < patch.height; ++row) {
        // Four bytes a pixel: in a texture 8 wide, a patch at (2, 1) starts at byte 4 * (1 * 8 +
        // 2) = 40.
        std::copy_n(patch.rgba.begin() + 4 * row * patch.width, 4 * patch.width,
                    image.rgba.begin() + 4 * ((y + row) * width() + x));
    }
    // An empty range must not take part in the minimum, or its 0 would stretch the range to the
    // top. Otherwise the two are joined: rows 2 to 5 and 8 to 10 become 2 to 10.
    const bool isFirstChange = changedRows.first == changedRows.end;
    changedRows = {isFirstChange ? y : std::min(changedRows.first, y), std::max(changedRows.end, y + patch.height)};
}

std::string Texture::SvgAttribute(std::string_view attribute) const
{
    return std::string(Svg::RootAttribute(fileBytes, attribute));
}

void Texture::ResetPixels(PixelSize newSize)
{
    ForgetAhead();
    drawnPart = kWhole;
    pixelSize = newSize;
    fileBytes.clear();
    image = {};
    changedRows = {0, newSize.height};
    patches.clear();
}

RenderTexture::RenderTexture()
{
    hasMipmaps = false;
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height)
{
    auto texture = std::make_shared<RenderTexture>();
    texture->_size = {width, height};
    // Checks the size and passes it on to the texture, which would otherwise keep its default
    // size.
    texture->OnLoaded();
    return texture;
}

void RenderTexture::Describe(Fields<RenderTexture>& fields)
{
    fields.Add("size", &RenderTexture::_size);
}

void RenderTexture::OnLoaded()
{
    if (std::ranges::min(_size) < 1 || std::ranges::max(_size) > Image::kMaxSide)
        throw DataError(fmt::format("a render texture needs a size of 1 to {} pixels a side", Image::kMaxSide));
    ResetPixels({_size[0], _size[1]});
}

void RenderTexture::Clear(Color color)
{
    SetPixels(Image(width(), height(), color));
}
