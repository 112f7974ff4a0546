/*
 * Decodes the pictures and the sound of a film through FFmpeg, whose functions are looked up at
 * run time and reached through `Av()`. A `Track` opens the file for itself, picks one stream and
 * gives its decoded frames in turn, so pictures and sound are read apart. `PictureStream` keeps
 * one frame in hand with the time at which it falls due, and turns only the last due one into an
 * image. `ReadSoundTrack` runs through its track in one go and returns it resampled.
 */
#include "engine/video/MediaStream.h"

#include <dlfcn.h>
#include <fmt/core.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace {

// The decoders' libraries bring some eighty more with them. Loaded with the first film rather than with the host, they
// cost a start nothing, and most parties play none.
#define ZUPLETS_VIDEO_FUNCTIONS(X)                                                                                     \
    X(avutil, av_channel_layout_default)                                                                               \
    X(avutil, av_frame_alloc)                                                                                          \
    X(avutil, av_frame_free)                                                                                           \
    X(avutil, av_log_set_level)                                                                                        \
    X(avutil, av_strerror)                                                                                             \
    X(avcodec, av_packet_alloc)                                                                                        \
    X(avcodec, av_packet_free)                                                                                         \
    X(avcodec, avcodec_alloc_context3)                                                                                 \
    X(avcodec, avcodec_free_context)                                                                                   \
    X(avcodec, avcodec_open2)                                                                                          \
    X(avcodec, avcodec_parameters_to_context)                                                                          \
    X(avcodec, avcodec_receive_frame)                                                                                  \
    X(avcodec, avcodec_send_packet)                                                                                    \
    X(avformat, av_find_best_stream)                                                                                   \
    X(avformat, av_read_frame)                                                                                         \
    X(avformat, avformat_close_input)                                                                                  \
    X(avformat, avformat_find_stream_info)                                                                             \
    X(avformat, avformat_open_input)                                                                                   \
    X(swresample, swr_alloc)                                                                                           \
    X(swresample, swr_convert_frame)                                                                                   \
    X(swresample, swr_free)                                                                                            \
    X(swscale, sws_freeContext)                                                                                        \
    X(swscale, sws_getCachedContext)                                                                                   \
    X(swscale, sws_scale_frame)

// `#` takes its operand unexpanded, so the stringifying goes through a second macro:
// `LIBAVUTIL_VERSION_MAJOR` becomes its number first. Were that 7, `ZUPLETS_SONAME` would give
// `libavutil.so.7`. The number comes from the headers, so the library loaded matches the struct
// layouts compiled in.
#define ZUPLETS_TEXT(x) #x
#define ZUPLETS_STRINGIFY(x) ZUPLETS_TEXT(x)
#define ZUPLETS_SONAME(name, major) "lib" #name ".so." ZUPLETS_STRINGIFY(major)

/// The functions, found by name in the libraries that the headers above belong to.
struct Decoders {
    // NOLINTNEXTLINE(bugprone-macro-parentheses): the second use names a member, which brackets would not.
#define ZUPLETS_POINTER(library, function) decltype(&::function) function = nullptr;
    ZUPLETS_VIDEO_FUNCTIONS(ZUPLETS_POINTER)
#undef ZUPLETS_POINTER
};

/// Opens the libraries the first time that it is asked. Throws a `DataError`, each time, when one cannot be had.
const Decoders& Av()
{
    // The static is set once, and a failure is kept as well: later calls throw below without
    // trying the libraries again. Throwing from inside the lambda would leave it unset and repeat
    // the search each time.
    static const std::optional<Decoders> loaded = []() -> std::optional<Decoders> {
        // In the order in which they need each other; each one found stays for the run.
        const std::pair<const char*, const char*> libraries[] = {
            {"avutil", ZUPLETS_SONAME(avutil, LIBAVUTIL_VERSION_MAJOR)},
            {"swresample", ZUPLETS_SONAME(swresample, LIBSWRESAMPLE_VERSION_MAJOR)},
            {"swscale", ZUPLETS_SONAME(swscale, LIBSWSCALE_VERSION_MAJOR)},
            {"avcodec", ZUPLETS_SONAME(avcodec, LIBAVCODEC_VERSION_MAJOR)},
            {"avformat", ZUPLETS_SONAME(avformat, LIBAVFORMAT_VERSION_MAJOR)},
        };
        std::map<std::string_view, void*> handles;
        for (const auto& [name, soname] : libraries) {
            void* const handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
            if (!handle)
                return std::nullopt;
            handles[name] = handle;
        }
        Decoders decoders;
        bool isWhole = true;
// One name not found empties the whole result, so callers need not test single pointers. `at`
// throws for a library that is in the function list but not in the table above.
#define ZUPLETS_FIND(library, function)                                                                                \
    decoders.function = reinterpret_cast<decltype(&::function)>(dlsym(handles.at(#library), #function));               \
    isWhole = isWhole && decoders.function;
        ZUPLETS_VIDEO_FUNCTIONS(ZUPLETS_FIND)
#undef ZUPLETS_FIND
        return isWhole ? std::optional(decoders) : std::nullopt;
    }();
    if (!loaded)
        throw DataError("films cannot be played: the FFmpeg libraries (libavformat" ZUPLETS_STRINGIFY(
            LIBAVFORMAT_VERSION_MAJOR) " and the others) are missing or of another version");
    return *loaded;
}

/// For the objects that the libraries free through a pointer to the pointer.
template <class T, auto Decoders::*free>
using Owned = std::unique_ptr<T, decltype([](T* object) { (Av().*free)(&object); })>;
using Frame = Owned<AVFrame, &Decoders::av_frame_free>;

void Check(int result, const std::filesystem::path& file)
{
    if (result >= 0)
        return;
    char reason[AV_ERROR_MAX_STRING_SIZE]{};
    Av().av_strerror(result, reason, sizeof reason);
    throw DataError(fmt::format("{}: {}", file.filename().string(), reason));
}

/// Decodes one track of a file.
class Track {
public:
    // Throws when the file cannot be opened, but a file without a usable stream of this kind only
    // leaves `exists()` false. `decoder` is then null, so ask before calling `stream()` or
    // `Next()`.
    Track(const std::filesystem::path& file, AVMediaType kind)
    {
        Av().av_log_set_level(AV_LOG_QUIET);
        AVFormatContext* opened = nullptr;
        // The `file:` prefix keeps a colon in the path from being read as a protocol. On failure
        // FFmpeg frees the context itself, and `opened` is null.
        Check(Av().avformat_open_input(&opened, ("file:" + file.string()).c_str(), nullptr, nullptr), file);
        format.reset(opened);
        Check(Av().avformat_find_stream_info(opened, nullptr), file);

        const AVCodec* codec = nullptr;
        index = Av().av_find_best_stream(opened, kind, -1, -1, &codec, 0);
        if (!exists())
            return;
        decoder.reset(Av().avcodec_alloc_context3(codec));
        Check(Av().avcodec_parameters_to_context(decoder.get(), stream().codecpar), file);
        // Limits the area, width times height, and has to stand before the first frame is decoded.
        decoder->max_pixels = Image::kMaxSide * Image::kMaxSide;
        Check(Av().avcodec_open2(decoder.get(), codec, nullptr), file);
    }

    bool exists() const { return index >= 0; }
    const AVStream& stream() const { return *format->streams[index]; }
    // The duration counts microseconds: 2500000 gives 2.5. An unknown one is a huge negative
    // number, which becomes 0.
    double length() const { return std::max(static_cast<double>(format->duration) / AV_TIME_BASE, 0.0); }

    /// Null at the end.
    Frame Next()
    {
        Frame frame(Av().av_frame_alloc());
        int result = 0;
        // `EAGAIN` means that the decoder wants more input, and one frame may take several
        // packets. Any other negative result, the end or an error, leaves the loop and gives null.
        while ((result = Av().avcodec_receive_frame(decoder.get(), frame.get())) == AVERROR(EAGAIN))
            Feed();
        return result >= 0 ? std::move(frame) : nullptr;
    }

private:
    void Feed()
    {
        const Owned<AVPacket, &Decoders::av_packet_free> packet(Av().av_packet_alloc());
        // A read error counts as the end too. The null packet makes the decoder drain, after which
        // it answers `AVERROR_EOF` and no longer `EAGAIN`, and so the loop in `Next` comes to a
        // stop. Packets of other streams are dropped.
        if (Av().av_read_frame(format.get(), packet.get()) < 0)
            Av().avcodec_send_packet(decoder.get(), nullptr);  // lets out what the decoder still holds
        else if (packet->stream_index == index)
            Av().avcodec_send_packet(decoder.get(), packet.get());
    }

    Owned<AVFormatContext, &Decoders::avformat_close_input> format;
    Owned<AVCodecContext, &Decoders::avcodec_free_context> decoder;
    int index = -1;
};

}  // namespace

struct PictureStream::State {
    explicit State(const std::filesystem::path& file) : track(file, AVMEDIA_TYPE_VIDEO) {}
    // Cannot throw: `track` was built first, and that needed `Av()` to succeed. Null is fine for a
    // scaler that was never made.
    ~State() { Av().sws_freeContext(scaler); }

    double frameTime() const
    {
        constexpr double kUsual = 1.0 / 25;
        const AVRational rate = track.stream().avg_frame_rate;
        return rate.num > 0 && rate.den > 0 ? 1 / av_q2d(rate) : kUsual;
    }

    // Timestamps count from the stream's start in units of its time base: 3000 with a start of
    // 1000 and a base of 1/1000 is due at 2 seconds. At the end `upcoming` is null and the time
    // moves on by one picture, so at 25 a second a last one due at 9.96 makes the film end at 10.
    void ReadAhead()
    {
        upcoming = track.Next();
        const AVStream& stream = track.stream();
        if (upcoming && upcoming->best_effort_timestamp != AV_NOPTS_VALUE && stream.start_time != AV_NOPTS_VALUE)
            dueTime =
                static_cast<double>(upcoming->best_effort_timestamp - stream.start_time) * av_q2d(stream.time_base);
        else
            dueTime += frameTime();
    }

    std::optional<Image> ToImage(const AVFrame& frame)
    {
        // Reuses the scaler while size and format stay, and replaces it, freeing the old one, when
        // they change in mid-film; hence the result goes back into `scaler`.
        scaler = Av().sws_getCachedContext(scaler, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                           frame.width, frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr,
                                           nullptr);
        // The scaler writes whole vectors, so it needs rows that are padded its own way.
        const Frame converted(Av().av_frame_alloc());
        if (!scaler || Av().sws_scale_frame(scaler, converted.get(), &frame) < 0)
            return std::nullopt;
        Image image(frame.width, frame.height);
        // `Image` holds its rows without gaps, so they are copied one by one: 101 pixels are 404
        // bytes, while `linesize` may be 448.
        const std::ptrdiff_t rowBytes = 4 * frame.width;
        for (std::ptrdiff_t y = 0; y < frame.height; ++y)
            std::copy_n(converted->data[0] + y * converted->linesize[0], rowBytes, image.rgba.begin() + y * rowBytes);
        return image;
    }

    Track track;
    SwsContext* scaler = nullptr;
    Frame upcoming;
    double dueTime = 0;  // of the upcoming picture, or of the end
};

PictureStream::PictureStream(const std::filesystem::path& file) : state(std::make_unique<State>(file))
{
    // Calls `Next` and not `ReadAhead`, so the first picture is due at 0 whatever its timestamp.
    if (state->track.exists())
        state->upcoming = state->track.Next();
    if (!state->upcoming)
        Check(AVERROR_STREAM_NOT_FOUND, file);
}

PictureStream::~PictureStream() = default;

double PictureStream::length() const
{
    return state->track.length();
}

// With pictures due at 0, 0.04, 0.08 and 0.12, a first call with 0.09 returns the third and keeps
// the fourth. Those passed over are decoded, since later ones may build on them, but not
// converted. The result is empty when nothing new is due or the conversion fails.
std::optional<Image> PictureStream::AdvanceTo(double seconds)
{
    Frame due;
    while (state->upcoming && state->dueTime <= seconds) {
        due = std::move(state->upcoming);
        state->ReadAhead();
    }
    return due ? state->ToImage(*due) : std::nullopt;
}

bool PictureStream::IsOverAt(double seconds) const
{
    return !state->upcoming && seconds >= state->dueTime;
}

SoundSamples ReadSoundTrack(const std::filesystem::path& file)
{
    SoundSamples sound{.values = {}, .channels = 2};
    Track track(file, AVMEDIA_TYPE_AUDIO);
    if (!track.exists())
        return sound;

    // Left unconfigured: the first `swr_convert_frame` sets it up from the two frames it gets.
    const Owned<SwrContext, &Decoders::swr_free> resampler(Av().swr_alloc());
    while (const Frame frame = track.Next()) {
        // Some files tell only the number of channels, and the resampler needs a layout.
        if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            Av().av_channel_layout_default(&frame->ch_layout, frame->ch_layout.nb_channels);
        const Frame converted(Av().av_frame_alloc());
        Av().av_channel_layout_default(&converted->ch_layout, sound.channels);
        converted->sample_rate = sound.rate;
        converted->format = AV_SAMPLE_FMT_S16;
        if (Av().swr_convert_frame(resampler.get(), converted.get(), frame.get()) < 0)
            break;
        // `AV_SAMPLE_FMT_S16` interleaves the channels in one plane, and `nb_samples` counts per
        // channel: 1024 of them are 2048 values.
        const auto* values = reinterpret_cast<const std::int16_t*>(converted->data[0]);
        sound.values.insert(sound.values.end(), values, values + converted->nb_samples * sound.channels);
    }
    return sound;
}
