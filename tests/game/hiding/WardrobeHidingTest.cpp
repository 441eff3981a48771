// Hiding in the level's wardrobe: stepping in and out, the control, the doors and their sounds, the
// chaser's hiding flag, presses while the doors swing, and shut doors that hold the player in.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/game/hiding/WardrobeWorld.h"

namespace hiding_test {
namespace {

using Sounds = std::vector<std::string>;

// Moves the player in and out of the wardrobe, presses the on-screen button and reads back what
// changed: the control, the flags on chaser, doors and button, the clips, the sounds and the
// flashlight. A fresh fixture is built for each test with the player outside and the doors
// standing open, so a test that presses the button walks in first. In these tests gardeOpen turns
// true when the doors are told to shut and false when they are told to open. Door angles are read
// after 1.5 seconds, by which time a swing is over.
TEST_F(WardrobeWorld, SteppingInShowsTheControlAndHidesThePlayerSteppingOutTakesBoth) {
    EXPECT_FALSE(control->activeSelf()) << "no control before the player is inside";
    ASSERT_TRUE(walkIn());
    EXPECT_TRUE(control->activeInHierarchy());
    EXPECT_TRUE(chaser->playerHiding);
    EXPECT_TRUE(doors->triggerAktiverad);
    ASSERT_TRUE(walkOut());
    EXPECT_FALSE(control->activeSelf());
    EXPECT_FALSE(chaser->playerHiding);
    EXPECT_FALSE(doors->triggerAktiverad);
    EXPECT_TRUE(anim->playingNames().empty()) << "doors left open stay as they are";
}

TEST_F(WardrobeWorld, ABodyThatIsNotThePlayerChangesNothing) {
    // Moved aside so that the player neither blocks the way in nor sets the flags itself.
    w.player().transform().setPosition({4, 0, 4});
    SceneObject& other = w.make("MonsterBody", kOutside + Vector3(0, 0, 0.5f), [](SceneObject& o) {
        o.setTag("Enemy");
        auto* m = o.addComponent<CharacterMover>();
        m->radius = 0.3f;
        m->height = 0.7f;
        m->center = Vector3(0, 0.35f, 0);
        m->stepOffset = 0.35f;
    });
    auto* mover = other.getComponent<CharacterMover>();
    // 80 steps of 2/60 make about 2.67 units, more than the 2.1 from the body's start to the
    // wardrobe's origin. The small downward part keeps it on the floor.
    for (int i = 0; i < 80; ++i) {
        mover->move({0, -0.01f, -2.0f / 60});
        w.frames(1);
    }
    // Without this the checks below would also pass for a body stuck outside.
    ASSERT_LT(other.transform().position().z, 0.1f) << "it got inside";
    EXPECT_FALSE(control->activeSelf());
    EXPECT_FALSE(chaser->playerHiding);
    EXPECT_FALSE(doors->triggerAktiverad);
}

TEST_F(WardrobeWorld, TheControlShutsAndOpensTheDoorsWithTheirClipsAndSounds) {
    ASSERT_TRUE(walkIn());
    auto* label = find("CloseControl/Button/Label")->getComponent<Text>();
    EXPECT_EQ(label->text, "Pull the doors shut");
    // The doors are hinged as mirror images, so open is negative for one and positive for the
    // other. doorAngle folds 270 into -90 to make this comparison work.
    EXPECT_LT(doorAngle("DoorH"), -80);
    EXPECT_GT(doorAngle("DoorV"), 80);

    press();
    EXPECT_TRUE(button->gardeOpen);
    EXPECT_TRUE(anim->isPlaying("gardeClosed"));
    EXPECT_EQ(sounding(), Sounds{"wardrobe_shut"});
    EXPECT_EQ(label->text, "Push the doors open");
    EXPECT_TRUE(light->enabled()) << "the light goes out only once the doors meet";
    w.advance(1.5f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_NEAR(doorAngle("DoorH"), 0, 0.5f);
    EXPECT_NEAR(doorAngle("DoorV"), 0, 0.5f);
    EXPECT_FALSE(light->enabled()) << "shut in, the flashlight is covered";
    EXPECT_TRUE(chaser->playerHiding);

    press();
    EXPECT_FALSE(button->gardeOpen);
    EXPECT_TRUE(anim->isPlaying("gardeOpen"));
    EXPECT_EQ(sounding().back(), "wardrobe_open");
    EXPECT_TRUE(light->enabled()) << "uncovered as the doors start to open";
    EXPECT_EQ(label->text, "Pull the doors shut");
    w.advance(1.5f);
    EXPECT_LT(doorAngle("DoorH"), -80);
    EXPECT_GT(doorAngle("DoorV"), 80);
}

TEST_F(WardrobeWorld, APressWhileTheDoorsSwingIsLetGo) {
    ASSERT_TRUE(walkIn());
    press();
    w.advance(0.4f);
    ASSERT_TRUE(anim->isPlaying("gardeClosed"));
    const float midway = doorAngle("DoorH");
    press();
    EXPECT_TRUE(button->gardeOpen) << "still shutting";
    EXPECT_TRUE(anim->isPlaying("gardeClosed"));
    EXPECT_FALSE(anim->isPlaying("gardeOpen"));
    EXPECT_EQ(sounding(), Sounds{"wardrobe_shut"}) << "no second sound";
    // Shutting raises this angle from below -80 towards 0, so a clip started over would read lower
    // than midway.
    EXPECT_GE(doorAngle("DoorH"), midway) << "the door did not jump back";
    EXPECT_LT(find("CloseControl/Button/Label")->getComponent<Text>()->color.a, 0.5f) << "dimmed while swinging";
    // With the 0.4 before it this makes 1.6 seconds since the first press, enough for the whole
    // swing.
    w.advance(1.2f);
    EXPECT_NEAR(doorAngle("DoorH"), 0, 0.5f);
    press();
    EXPECT_FALSE(button->gardeOpen) << "once still, a press opens them again";
    EXPECT_TRUE(anim->isPlaying("gardeOpen"));
}

TEST_F(WardrobeWorld, ShutDoorsHoldThePlayerInUntilOpened) {
    ASSERT_TRUE(walkIn());
    press();
    w.advance(1.5f);
    EXPECT_FALSE(walkOut()) << "walked through the shut doors";
    EXPECT_LT(w.mover().transform().position().z, 0.1f);
    EXPECT_TRUE(chaser->playerHiding);
    EXPECT_TRUE(control->activeSelf());
    press();
    w.advance(1.5f);
    EXPECT_TRUE(walkOut());
    EXPECT_FALSE(chaser->playerHiding);
}

TEST_F(WardrobeWorld, LeavingWithTheDoorsShutSwingsThemOpenOnce) {
    ASSERT_TRUE(walkIn());
    press();
    w.advance(1.5f);
    ASSERT_FALSE(light->enabled());
    // Taken out some other way than the doors (the level moves the player on a death).
    w.player().transform().setPosition(kOutside);
    // Three frames are far shorter than a swing, so the clip is caught while it still plays.
    w.frames(3);
    EXPECT_TRUE(anim->isPlaying("gardeOpen"));
    EXPECT_FALSE(button->gardeOpen);
    EXPECT_FALSE(control->activeSelf());
    EXPECT_FALSE(chaser->playerHiding);
    EXPECT_TRUE(light->enabled());
    w.advance(1.5f);
    EXPECT_LT(doorAngle("DoorH"), -80);
    // If leaving were answered again on later frames, a second swing would be playing by now.
    w.frames(3);
    EXPECT_TRUE(anim->playingNames().empty()) << "played once";
}

TEST_F(WardrobeWorld, TheControlIsNotThereToPressFromOutside) {
    // Where the button sits on the screen while it is shown.
    ASSERT_TRUE(walkIn());
    // The centre is read while the player is inside and the control is shown; the tap after
    // stepping out then goes to that bare screen point.
    const Vector2 at = [&] {
        w.frames(1);
        auto* rt = find("CloseControl/Button")->getComponent<RectTransform>();
        return rt->screenRect().center();
    }();
    ASSERT_TRUE(walkOut());
    w.tap(at);
    w.frames(2);
    EXPECT_TRUE(anim->playingNames().empty());
    EXPECT_FALSE(button->gardeOpen);
    EXPECT_TRUE(sounding().empty());
}

}  // namespace
}  // namespace hiding_test
