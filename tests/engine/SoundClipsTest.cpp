// Every named clip of the sound library: heard, never clipped, starting and ending at silence, made the
// same every time; and the looping ones run on from their end into their start without a gap or a step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/sound/SoundLibrary.h"
#include "engine/audio/AudioClip.h"
#include "tests/support/Only.h"

using namespace hex;

namespace {

double rms(const std::vector<float>& s, long from, long to) {
    // Indices wrap, so a window may straddle the loop point.
    const long n = long(s.size());
    double sum = 0;
    for (long i = from; i < to; ++i) {
        const double v = s[size_t(((i % n) + n) % n)];
        sum += v * v;
    }
    return to > from ? std::sqrt(sum / double(to - from)) : 0;
}

class EveryClip : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryClip, IsHeardUnclippedAndStartsAndEndsAtSilence) {
    const auto clip = makeSoundClip(GetParam());
    ASSERT_TRUE(clip);
    const auto& s = clip->samples;
    ASSERT_GT(s.size(), 1000u);
    EXPECT_EQ(clip->sampleRate, AudioClip::kDefaultRate);
    float peak = 0;
    bool finite = true;
    for (float v : s) {
        finite = finite && std::isfinite(v);
        peak = std::max(peak, std::abs(v));
    }
    ASSERT_TRUE(finite);
    EXPECT_GT(peak, 0.1f) << "heard";
    EXPECT_LT(peak, 0.99f) << "below full scale";
    EXPECT_LT(std::abs(s.front()), 1e-3f) << "first sample";
    EXPECT_LT(std::abs(s.back()), 1e-3f) << "last sample";
    EXPECT_EQ(makeSoundClip(GetParam())->samples, s) << "made the same every time";
    // A player who cannot hear it reads it instead: "[a door slams]", and music says it is music.
    const std::string& caption = soundClipCaption(GetParam());
    ASSERT_GE(caption.size(), 3u);
    EXPECT_EQ(caption.front(), '[');
    EXPECT_EQ(caption.back(), ']');
    if (GetParam().rfind("music_", 0) == 0) {
        EXPECT_EQ(caption.rfind("[music: ", 0), 0u) << caption;
    }
}

// Only the clips made to loop: a clip that plays once has no loop point to test.
class LoopingSound : public ::testing::TestWithParam<std::string> {};

TEST_P(LoopingSound, RunsOnAcrossItsLoopPoint) {
    const auto clip = makeSoundClip(GetParam());
    const auto& s = clip->samples;
    const long n = long(s.size());
    // How far the clip itself moves from one sample to the next, mostly.
    std::vector<float> steps;
    for (long i = 1; i < n; ++i) steps.push_back(std::abs(s[size_t(i)] - s[size_t(i - 1)]));
    std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 99 / 100), steps.end());
    const float usualStep = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(s.front() - s.back()), std::max(usualStep, 1e-4f)) << "a step at the loop point clicks";
    // A hole: the 20 ms around the loop point quieter than any other 20 ms of the clip (pauses that the
    // sound has anyway, between breaths or beats, are not holes).
    const long ms = AudioClip::kDefaultRate / 1000;
    const double seam = rms(s, -10 * ms, 10 * ms);
    double quietest = 1e9;
    for (long at = 20 * ms; at + 20 * ms < n - 20 * ms; at += 5 * ms) quietest = std::min(quietest, rms(s, at, at + 20 * ms));
    EXPECT_GE(seam, 0.5 * quietest) << "the sound drops out every time round";
}

INSTANTIATE_TEST_SUITE_P(Names, EveryClip, ::testing::ValuesIn(soundClipNames()),
                         [](const auto& info) { return info.param; });
INSTANTIATE_TEST_SUITE_P(Names, LoopingSound, ::testing::ValuesIn(hex::test::only(soundClipNames(), soundClipLoops)),
                         [](const auto& info) { return info.param; });

TEST(SoundLibrary, UnknownNamesMakeNothing) {
    EXPECT_FALSE(makeSoundClip("footstep_wood_5"));
    EXPECT_FALSE(makeSoundClip(""));
    EXPECT_FALSE(soundClipLoops("nothing"));
}

}  // namespace
