#include "engine/video/MediaStream.h"

#include <fmt/core.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace {

/// For the objects that the libraries free through a pointer to the pointer.
template <class T, void (*free)(T**)>
using Owned = std::unique_ptr<T, decltype([](T* object) { free(&object); })>;
using Frame = Owned<AVFrame, av_frame_free>;

void Check(int result, const std::filesystem::path& file)
{
    if (result >= 0)
        return;
    char reason[AV_ERROR_MAX_STRING_SIZE]{};
    av_strerror(result, reason, sizeof reason);
    throw DataError(fmt::format("{}: {}", file.filename().string(), reason));
}

/// Decodes one track of a file.
class Track {
public:
    Track(const std::filesystem::path& file, AVMediaType kind)
    {
        av_log_set_level(AV_LOG_QUIET);
        AVFormatContext* opened = nullptr;
        Check(avformat_open_input(&opened, ("file:" + file.string()).c_str(), nullptr, nullptr), file);
        format.reset(opened);
        Check(avformat_find_stream_info(opened, nullptr), file);

        const AVCodec* codec = nullptr;
        index = av_find_best_stream(opened, kind, -1, -1, &codec, 0);
        if (!exists())
            return;
        decoder.reset(avcodec_alloc_context3(codec));
        Check(avcodec_parameters_to_context(decoder.get(), stream().codecpar), file);
        decoder->max_pixels = Image::kMaxSide * Image::kMaxSide;
        Check(avcodec_open2(decoder.get(), codec, nullptr), file);
    }

    bool exists() const { return index >= 0; }
    const AVStream& stream() const { return *format->streams[index]; }
    double length() const { return std::max(static_cast<double>(format->duration) / AV_TIME_BASE, 0.0); }

    /// Null at the end.
    Frame Next()
    {
        Frame frame(av_frame_alloc());
        int result = 0;
        while ((result = avcodec_receive_frame(decoder.get(), frame.get())) == AVERROR(EAGAIN))
            Feed();
        return result >= 0 ? std::move(frame) : nullptr;
    }

private:
    void Feed()
    {
        const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
        if (av_read_frame(format.get(), packet.get()) < 0)
            avcodec_send_packet(decoder.get(), nullptr);  // lets out what the decoder still holds
        else if (packet->stream_index == index)
            avcodec_send_packet(decoder.get(), packet.get());
    }

    Owned<AVFormatContext, avformat_close_input> format;
    Owned<AVCodecContext, avcodec_free_context> decoder;
    int index = -1;
};

}  // namespace

struct PictureStream::State {
    explicit State(const std::filesystem::path& file) : track(file, AVMEDIA_TYPE_VIDEO) {}
    ~State() { sws_freeContext(scaler); }

    double frameTime() const
    {
        constexpr double kUsual = 1.0 / 25;
        const AVRational rate = track.stream().avg_frame_rate;
        return rate.num > 0 && rate.den > 0 ? 1 / av_q2d(rate) : kUsual;
    }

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
        scaler =
            sws_getCachedContext(scaler, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                 frame.width, frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        // The scaler writes whole vectors, so it needs rows that are padded its own way.
        const Frame converted(av_frame_alloc());
        if (!scaler || sws_scale_frame(scaler, converted.get(), &frame) < 0)
            return std::nullopt;
        Image image(frame.width, frame.height);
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

    const Owned<SwrContext, swr_free> resampler(swr_alloc());
    while (const Frame frame = track.Next()) {
        if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&frame->ch_layout, frame->ch_layout.nb_channels);
        const Frame converted(av_frame_alloc());
        av_channel_layout_default(&converted->ch_layout, sound.channels);
        converted->sample_rate = sound.rate;
        converted->format = AV_SAMPLE_FMT_S16;
        if (swr_convert_frame(resampler.get(), converted.get(), frame.get()) < 0)
            break;
        const auto* values = reinterpret_cast<const std::int16_t*>(converted->data[0]);
        sound.values.insert(sound.values.end(), values, values + converted->nb_samples * sound.channels);
    }
    return sound;
}
