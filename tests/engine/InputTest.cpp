// Touch phases, keys and axes as behaviours see them frame by frame.
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using namespace hex;

namespace {

// Feeds raw touch, key and axis calls to an Input and checks what it reports after beginFrame.
// Touch and key events gather between frames, and beginFrame turns them into the state that the
// getters read, so the tests post events first and open a frame after. Axes set with setAxis
// differ: they can be read back at once, with no new frame.
TEST(Input, TouchIsBeganOnlyInItsFirstFrameAndEndedOnlyInItsLast) {
    Input in;
    in.touchDown(3, {10, 20});
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(in.touch(0).fingerId, 3);
    in.beginFrame();
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);
    in.touchMove(3, {15, 20});
    in.beginFrame();
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.touch(0).deltaPosition, Vector2(5, 0));
    in.touchUp(3, {15, 20});
    in.beginFrame();
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(Input, ATapBetweenTwoFramesStillBeginsAndEnds) {
    Input in;
    in.touchDown(1, {5, 5});
    in.touchUp(1, {5, 5});
    // Both events arrive before this one frame, yet they must show a frame apart: Began now, Ended
    // in the next, gone in the third. Without that delay, code that waits for Began would miss a
    // quick tap.
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(Input, ReleaseAllCancelsFingersAndLiftsKeys) {
    Input in;
    in.touchDown(1, {5, 5});
    in.keyDown("W");
    in.beginFrame();
    in.releaseAll();
    in.beginFrame();
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(in.getKeyUp("W"));
    EXPECT_FALSE(in.getKey("W"));
}

TEST(Input, KeyDownIsReportedForOneFrameEvenWhenReleasedBeforeIt) {
    Input in;
    in.keyDown("Escape");
    in.keyUp("Escape");
    in.beginFrame();
    EXPECT_TRUE(in.getKeyDown("Escape"));
    in.beginFrame();
    EXPECT_FALSE(in.getKeyDown("Escape"));
    EXPECT_TRUE(in.getKeyUp("Escape"));
    EXPECT_FALSE(in.getKey("Escape"));
}

TEST(Input, MovementAxesFallBackToTheKeyboard) {
    Input in;
    in.keyDown("W");
    in.keyDown("Left");
    in.beginFrame();
    EXPECT_EQ(in.getAxis("Vertical"), 1.0f);
    EXPECT_EQ(in.getAxis("Horizontal"), -1.0f);
    // Left is still held, so the keys alone would give -1; the set value replaces that and is not
    // added to it.
    in.setAxis("Horizontal", 0.25f);
    EXPECT_EQ(in.getAxis("Horizontal"), 0.25f) << "a source's value wins over the keys";
    in.setAxis("Anything", 7);
    EXPECT_EQ(in.getAxis("Anything"), 1.0f) << "axes stay within -1..1";
}

}  // namespace
