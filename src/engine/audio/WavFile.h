#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

/// A WAV file whose samples are read a stretch at a time.
class WavFile {
public:
    /// Walks the chunks up to the samples, without reading those. Throws a `DataError` unless the file is complete.
    explicit WavFile(const std::filesystem::path& file);

    double length() const { return static_cast<double>(dataSize) / bytesPerSecond; }
    int channels() const { return channelCount; }
    int rate() const { return sampleRate; }
    /// Plain 16-bit samples in one or two channels, the only kind that the calls below understand.
    bool isPlain() const;

    void Seek(double seconds);
    /// Up to that much of what follows into `samples`, whose room is kept; empty at the end.
    void ReadInto(double seconds, std::vector<std::int16_t>& samples);

private:
    std::streamoff BytesIn(double seconds) const;

    std::ifstream in;
    int encoding = 0;
    int channelCount = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::uint32_t bytesPerSecond = 0;
    std::streamoff dataStart = 0;
    std::streamoff dataSize = 0;
    std::streamoff dataRead = 0;
};
