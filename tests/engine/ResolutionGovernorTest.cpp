// The scale a window draws its 3D scene at on a machine too slow for the target frame rate.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/render/ResolutionGovernor.h"

using namespace hex;

namespace {

constexpr double kStep = 1.0 / 60;

struct Run {
    double work;  // seconds each frame takes before waiting
    int frames;
};

struct Case {
    const char* name;
    std::vector<Run> runs;
    float expected;
};

float play(ResolutionGovernor& g, const std::vector<Run>& runs) {
    for (const Run& r : runs)
        for (int i = 0; i < r.frames; ++i) g.update(r.work, kStep);
    return g.scale();
}

// A machine whose frame costs `fixed` seconds whatever the size, plus `pixels` at full size; `load`
// adds to it for a while. Returns the scales seen, one per frame.
std::vector<float> machine(ResolutionGovernor& g, double fixed, double pixels, int frames, double load = 0,
                           int loadFrames = 0) {
    std::vector<float> seen;
    for (int i = 0; i < frames; ++i) {
        const double s = g.scale();
        g.update(fixed + pixels * s * s + (i < loadFrames ? load : 0), kStep);
        seen.push_back(g.scale());
    }
    return seen;
}

int changes(const std::vector<float>& seen) {
    int n = 0;
    for (size_t i = 1; i < seen.size(); ++i) n += seen[i] != seen[i - 1];
    return n;
}

class GovernorCases : public testing::TestWithParam<Case> {};

TEST_P(GovernorCases, SettlesWhereExpected) {
    ResolutionGovernor g;
    EXPECT_FLOAT_EQ(play(g, GetParam().runs), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, GovernorCases,
    testing::Values(Case{"fits", {{0.012, 600}}, 1.0f},
                    // A quarter second over steps down an eighth; it keeps going while frames run over.
                    Case{"aQuarterSecondOver", {{0.025, 11}}, 0.875f},
                    Case{"overForLong", {{0.04, 600}}, ResolutionGovernor::kLowest},
                    // A scene load's single long frame is no reason to lose sharpness.
                    Case{"oneHitch", {{0.012, 30}, {0.6, 1}, {0.012, 30}}, 1.0f},
                    // Over, then fine again for a moment: the count of slow frames starts anew.
                    Case{"brokenRuns", {{0.025, 6}, {0.01, 1}, {0.025, 6}, {0.01, 1}, {0.025, 6}}, 1.0f},
                    // Down at half size with room for a sharper frame, it comes back a step a second.
                    Case{"backWhenThereIsRoom", {{0.04, 600}, {0.005, 60}}, 0.625f},
                    Case{"backToFull", {{0.04, 600}, {0.004, 600}}, 1.0f}),
    [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST(ResolutionGovernor, SettlesOnASizeThatHoldsTheFrameRateAndRarelyTriesMore) {
    // 30 ms for a full-size frame, all of it pixels: 0.625 needs 11.7 ms, 0.75 would need 16.9.
    ResolutionGovernor g;
    const auto seen = machine(g, 0, 0.030, 60 * 120);
    EXPECT_FLOAT_EQ(g.scale(), 0.625f);
    // Straight down to 0.625, then a few trials of 0.75 that fail, each waited for twice as long.
    const std::vector<float> first(seen.begin(), seen.begin() + 60);
    EXPECT_EQ(changes(first), 3);
    EXPECT_LE(changes(seen), 3 + 2 * 5);
    int sharp = 0;
    for (float s : seen) sharp += s > 0.625f;
    EXPECT_LT(sharp, int(seen.size()) / 20);  // over-budget frames stay rare
}

TEST(ResolutionGovernor, ComesBackAfterALoadBurstWhenMostOfTheFrameIsNotPixels) {
    // 12 ms of the game's own work and 4 ms of pixels at full size: 16 ms fits. A burst of load sends
    // it down to half size; afterwards each step up looks as if it would not fit (13 ms grown by the
    // square of the scale), but it does, and the trials find that out.
    ResolutionGovernor g;
    machine(g, 0.012, 0.004, 90, 0.012, 90);
    EXPECT_FLOAT_EQ(g.scale(), ResolutionGovernor::kLowest);
    machine(g, 0.012, 0.004, 60 * 30);
    EXPECT_FLOAT_EQ(g.scale(), 1.0f);
}

TEST(ResolutionGovernor, IgnoresMeaninglessTimesAndResets) {
    ResolutionGovernor g;
    play(g, {{0.04, 600}});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double step : {0.0, -1.0, nan}) EXPECT_FLOAT_EQ(g.update(0.001, step), ResolutionGovernor::kLowest);
    EXPECT_FLOAT_EQ(g.update(nan, kStep), ResolutionGovernor::kLowest);
    g.reset();
    EXPECT_FLOAT_EQ(g.scale(), 1.0f);
}

}  // namespace
