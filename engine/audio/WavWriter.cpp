/*
 * Writes a 44-byte header and appends 16-bit samples behind it, going back to correct the size
 * fields as the data grows. Opening closes any earlier file and writes a header for zero frames;
 * closing corrects the header one last time. After a failed open, write and close do nothing.
 */
#include "engine/audio/WavWriter.h"

#include <algorithm>
#include <cstring>

namespace hex {

namespace {
void put32(unsigned char* p, uint32_t v) {
    p[0] = v & 0xff;
    p[1] = (v >> 8) & 0xff;
    p[2] = (v >> 16) & 0xff;
    p[3] = (v >> 24) & 0xff;
}
void put16(unsigned char* p, uint16_t v) {
    p[0] = v & 0xff;
    p[1] = (v >> 8) & 0xff;
}
}  // namespace

WavWriter::~WavWriter() { close(); }

bool WavWriter::open(const std::string& path, int sampleRate, int channels) {
    close();
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) return false;
    rate_ = sampleRate;
    channels_ = channels;
    frames_ = 0;
    sinceHeader_ = 0;
    writeHeader();
    return true;
}

void WavWriter::writeHeader() {
    unsigned char h[44];
    // Capped so that 36 + dataBytes still fits in 32 bits. One second of stereo at 44100 gives
    // 44100 * 2 * 2 = 176400 here and 176436 in the RIFF size.
    const uint32_t dataBytes = uint32_t(std::min<uint64_t>(frames_ * channels_ * 2, 0xffffffffu - 36));
    std::memcpy(h, "RIFF", 4);
    put32(h + 4, 36 + dataBytes);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    put32(h + 16, 16);
    put16(h + 20, 1);  // PCM
    put16(h + 22, uint16_t(channels_));
    put32(h + 24, uint32_t(rate_));
    put32(h + 28, uint32_t(rate_ * channels_ * 2));
    put16(h + 32, uint16_t(channels_ * 2));
    put16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    put32(h + 40, dataBytes);
    const long at = std::ftell(file_);
    std::fseek(file_, 0, SEEK_SET);
    std::fwrite(h, 1, sizeof h, file_);
    // On open the position was 0, so the file stays just behind the header; later it must return
    // to the end, or the next samples would overwrite the first ones.
    if (at > long(sizeof h)) std::fseek(file_, at, SEEK_SET);
    std::fflush(file_);
}

void WavWriter::write(const int16_t* samples, size_t frames) {
    if (!file_ || frames == 0) return;
    // WAV is little-endian, as are the machines we build on.
    std::fwrite(samples, sizeof(int16_t) * channels_, frames, file_);
    frames_ += frames;
    sinceHeader_ += frames;
    if (sinceHeader_ >= uint64_t(rate_)) {
        sinceHeader_ = 0;
        writeHeader();
    }
}

void WavWriter::close() {
    if (!file_) return;
    writeHeader();
    std::fclose(file_);
    file_ = nullptr;
}

}  // namespace hex
