#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

namespace hex {

/// Writes 16-bit PCM to a WAV file. The header's sizes are rewritten every second of audio and on
/// close, so a run that stops early still leaves a file every player can read.
class WavWriter {
public:
    WavWriter() = default;
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    bool open(const std::string& path, int sampleRate, int channels);
    bool isOpen() const { return file_ != nullptr; }
    /// `frames` frames of interleaved samples.
    void write(const int16_t* samples, size_t frames);
    void close();
    uint64_t framesWritten() const { return frames_; }

private:
    void writeHeader();
    FILE* file_ = nullptr;
    int rate_ = 0;
    int channels_ = 0;
    uint64_t frames_ = 0;
    uint64_t sinceHeader_ = 0;
};

}  // namespace hex
