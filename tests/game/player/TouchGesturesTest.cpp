// Behaviours that read the raw touches: the swipe detector telling quick vertical flicks from drags,
// and the touch-screen check that writes the fingers down to the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "game/player/SwipeDetector.h"
#include "game/player/TestFingerTouches.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

namespace {

// Each rejected row breaks one limit and keeps within the others. Together the rows place the
// limits between 60 and 90 pixels sideways, between 0.2 and 0.6 seconds, and between 12 and 100
// pixels of travel.
TEST(SwipeDetector, QuickShortVerticalFlicksAreSwipesAndEverythingElseIsNot) {
    struct Case {
        const char* what;
        Vector2 by;  // pixels, y up
        float seconds;
        game::SwipeDirection found;
    } cases[] = {
        {"up", {0, 100}, 0.2f, game::SwipeDirection::Up},
        {"down", {0, -100}, 0.2f, game::SwipeDirection::Down},
        {"a little sideways", {60, 100}, 0.2f, game::SwipeDirection::Up},
        {"too far sideways", {90, 100}, 0.2f, game::SwipeDirection::None},
        {"too slow", {0, 100}, 0.6f, game::SwipeDirection::None},
        {"too short", {0, 12}, 0.1f, game::SwipeDirection::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BehaviourWorld w;
        auto* swipes = w.add<game::SwipeDetector>(w.make("Swipes"));
        w.frames(1);
        const Vector2 from{640, 300};
        w.drag(from, from + c.by, c.seconds);
        EXPECT_EQ(swipes->lastSwipe, c.found);
        const std::string found = std::string("Found a swipe!  Direction: ") + game::toString(c.found);
        // For rejected rows the text is built with the name of None, and the log must not contain
        // it.
        EXPECT_EQ(w.logged(found), c.found != game::SwipeDirection::None);
        // The stray message depends on sideways travel alone, so the slow and short rows must not
        // log it. Reading comfortZone from the detector keeps this check in step with its setting.
        EXPECT_EQ(w.logged("Not a swipe. Swipe strayed"), std::abs(c.by.x) > swipes->comfortZone);
    }
}

TEST(SwipeDetector, ANewTouchForgetsTheLastSwipe) {
    BehaviourWorld w;
    auto* swipes = w.add<game::SwipeDetector>(w.make("Swipes"));
    w.frames(1);
    w.drag({640, 300}, {640, 400}, 0.2f);
    ASSERT_EQ(swipes->lastSwipe, game::SwipeDirection::Up);
    // The finger goes down and is not lifted, so the old result has to be cleared when a touch
    // begins, not when it ends.
    w.engine().input().touchDown(1, {100, 100});
    w.frames(1);
    EXPECT_EQ(swipes->lastSwipe, game::SwipeDirection::None);
    EXPECT_FLOAT_EQ(swipes->lastSwipeTime, 0);
}

// The line lists finger ids in order, not a count: fingers 2 and 7 give "fingers: 2 7". A fourth
// finger silences it altogether.
TEST(TestFingerTouches, WritesUpToThreeFingersEachFrame) {
    struct Case {
        std::vector<int> fingers;
        const char* line;  // "" = nothing written
    } cases[] = {
        {{4}, "fingers: 4"},
        {{2, 7}, "fingers: 2 7"},
        {{1, 2, 3}, "fingers: 1 2 3"},
        {{1, 2, 3, 4}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fingers.size());
        BehaviourWorld w;
        w.add<game::TestFingerTouches>(w.make("Fingers"));
        w.frames(1);
        // The id also sets the x position, so finger 2 lands at 200 and finger 7 at 700, and no
        // two fingers share a spot.
        for (int id : c.fingers) w.engine().input().touchDown(id, {100.0f * id, 200});
        w.frames(3);
        const auto& lines = w.lines();
        const auto written = std::count(lines.begin(), lines.end(), std::string(c.line));
        // One line a frame over three frames makes 3.
        EXPECT_EQ(written, *c.line ? 3 : 0);
        // Counts every line with the prefix, whatever follows it. With four fingers down this
        // would catch a shortened line such as "fingers: 1 2 3", which the exact match above would
        // miss.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("fingers:", 0) == 0; }),
                  written);
    }
}

}  // namespace
