// The scale a window draws its 3D scene at on a machine too slow for the target frame rate.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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

// Frames drawn at a lower scale cost less: the machine's work goes with the pixels drawn.
float play(ResolutionGovernor& g, const std::vector<Run>& runs, bool pixelsCost) {
    for (const Run& r : runs)
        for (int i = 0; i < r.frames; ++i) g.update(pixelsCost ? r.work * g.scale() * g.scale() : r.work, kStep);
    return g.scale();
}

class GovernorCases : public testing::TestWithParam<Case> {};

TEST_P(GovernorCases, SettlesWhereExpected) {
    ResolutionGovernor g;
    EXPECT_FLOAT_EQ(play(g, GetParam().runs, false), GetParam().expected);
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
                    Case{"backToFull", {{0.04, 600}, {0.004, 600}}, 1.0f},
                    // Room at this size but not at the next one up: it stays, rather than hunting.
                    Case{"staysWhenTheNextWouldNotFit", {{0.04, 600}, {0.010, 600}}, 0.5f}),
    [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST(ResolutionGovernor, SettlesOnASizeThatHoldsTheFrameRateWithoutHunting) {
    // A machine that needs 30 ms for a full-size frame: 0.625 needs 11.7 ms, 0.75 would need 16.9.
    ResolutionGovernor g;
    std::vector<float> seen;
    for (int i = 0; i < 1200; ++i) {
        g.update(0.030 * g.scale() * g.scale(), kStep);
        if (seen.empty() || seen.back() != g.scale()) seen.push_back(g.scale());
    }
    EXPECT_FLOAT_EQ(g.scale(), 0.625f);
    EXPECT_EQ(seen, (std::vector<float>{1.0f, 0.875f, 0.75f, 0.625f}));  // straight down, never back up
}

TEST(ResolutionGovernor, IgnoresMeaninglessTimesAndResets) {
    ResolutionGovernor g;
    play(g, {{0.04, 600}}, false);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double step : {0.0, -1.0, nan}) EXPECT_FLOAT_EQ(g.update(0.001, step), ResolutionGovernor::kLowest);
    EXPECT_FLOAT_EQ(g.update(nan, kStep), ResolutionGovernor::kLowest);
    g.reset();
    EXPECT_FLOAT_EQ(g.scale(), 1.0f);
}

}  // namespace
