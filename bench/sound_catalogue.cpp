// Writes every named sound clip to FOLDER/NAME.wav (mono, 16-bit) and prints a line per clip: length,
// peak and RMS level, the first and last samples, how loud its first and last 5 ms are, and how long it
// took to make, and a checksum of its samples as made (before the WAV's 16 bits), so that a change to
// the recipes can be checked to leave every clip the same. For listening to the whole library, or
// looking at it with sox.
//   sound_catalogue FOLDER
#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/assets/sound/SoundLibrary.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavWriter.h"

namespace {

double dB(double v) { return v > 1e-9 ? 20.0 * std::log10(v) : -180.0; }

double peakOf(const std::vector<float>& s, size_t from, size_t to) {
    double p = 0;
    for (size_t i = from; i < to && i < s.size(); ++i) p = std::max(p, double(std::abs(s[i])));
    return p;
}

/// FNV-1a over the bytes of the float samples.
uint64_t checksum(const std::vector<float>& s) {
    uint64_t h = 1469598103934665603ull;
    for (float v : s) {
        unsigned char b[sizeof v];
        std::memcpy(b, &v, sizeof v);
        for (unsigned char c : b) h = (h ^ c) * 1099511628211ull;
    }
    return h;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound_catalogue FOLDER\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::printf("%-20s %7s %8s %8s %9s %9s %9s %9s %7s %16s\n", "clip", "len s", "peak dB", "rms dB", "first", "last",
                "head dB", "tail dB", "make ms", "samples fnv1a");
    int bad = 0;
    for (const auto& name : hex::soundClipNames()) {
        const auto t0 = std::chrono::steady_clock::now();
        const auto clip = hex::makeSoundClip(name);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        const auto& s = clip->samples;
        double sum = 0;
        for (float v : s) sum += double(v) * v;
        const double peak = peakOf(s, 0, s.size()), rms = s.empty() ? 0 : std::sqrt(sum / double(s.size()));
        const size_t edge = size_t(0.005 * clip->sampleRate);
        const double head = peakOf(s, 0, edge), tail = peakOf(s, s.size() - std::min(edge, s.size()), s.size());
        const float first = s.empty() ? 0 : s.front(), last = s.empty() ? 0 : s.back();
        const bool ok = !s.empty() && peak > 0.01 && peak < 1.0 && std::abs(first) < 1e-3 && std::abs(last) < 1e-3;
        bad += !ok;
        std::printf("%-20s %7.3f %8.2f %8.2f %9.5f %9.5f %9.2f %9.2f %7.2f %016" PRIx64 "%s\n", name.c_str(),
                    clip->length(), dB(peak), dB(rms), first, last, dB(head), dB(tail), ms, checksum(s),
                    ok ? "" : "  <-- check");

        std::vector<int16_t> pcm(s.size());
        for (size_t i = 0; i < s.size(); ++i) pcm[i] = int16_t(std::lround(std::clamp(s[i], -1.0f, 1.0f) * 32767.0f));
        hex::WavWriter w;
        if (!w.open((dir / (name + ".wav")).string(), clip->sampleRate, 1)) {
            std::fprintf(stderr, "sound_catalogue: cannot write into %s\n", dir.c_str());
            return 1;
        }
        w.write(pcm.data(), pcm.size());
        w.close();
    }
    std::printf("%zu clips, %d to check\n", hex::soundClipNames().size(), bad);
    return bad ? 1 : 0;
}
