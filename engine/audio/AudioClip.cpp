/*
 * Both constructors draw the id from one atomic counter, so no two constructions get the same one.
 */
#include "engine/audio/AudioClip.h"

#include <atomic>

namespace hex {

namespace {
std::atomic<uint64_t> nextClipId{1};
}

AudioClip::AudioClip() : id_(nextClipId++) {}

AudioClip::AudioClip(std::string n, std::vector<float> s, int rate)
    : name(std::move(n)), sampleRate(rate), samples(std::move(s)), id_(nextClipId++) {}

}  // namespace hex
