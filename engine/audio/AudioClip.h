#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace hex {

/// A mono sound made by our own code: float samples in -1..1 at `sampleRate`. Immutable once made, so
/// the audio system may upload it once and share it between every voice that plays it.
struct AudioClip {
    static constexpr const char* kAssetType = "AudioClip";
    static constexpr int kDefaultRate = 44100;

    AudioClip();
    AudioClip(std::string name, std::vector<float> samples, int sampleRate = kDefaultRate);

    std::string name;
    int sampleRate = kDefaultRate;
    std::vector<float> samples;
    bool standIn = false;  // made for a name nobody knows

    float length() const { return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0.0f; }
    /// Unique for the life of the process; the audio system keys its uploaded buffers by it.
    uint64_t id() const { return id_; }

private:
    uint64_t id_;
};

}  // namespace hex
