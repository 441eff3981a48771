// The level's opening: what is on and off over its 21 s, the skip, the level started without it, and
// the two view changes a per-frame caller may use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/menus/ClickSkipButton.h"
#include "game/menus/StartCameraAnimation.h"
#include "game/player/FPSControllerNEW.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;
using game::StartCameraAnimation;

namespace {

/// A level in small: the rig with a clip of the flight's name, the spider (off, as in the scene), the
/// skip button (off), the player and the six controls (on, as in the scene).
class Intro : public ::testing::Test {
protected:
    // The flag is static, so it has to be set before build() makes the component and put back
    // afterwards, or it would carry over into other tests of the same process. A test that wants a
    // level without the opening clears it before calling build().
    void SetUp() override { StartCameraAnimation::playsAtLevelStart = true; }
    void TearDown() override { StartCameraAnimation::playsAtLevelStart = false; }

    void build() {
        rig = &w.make("Rig", Vector3(0), [](SceneObject& o) {
            auto* anim = o.addComponent<Animation>();
            // With automatic play off, a flight seen playing after the first frame must have been
            // started by the component. The clip needs just its name and its length of 21 s.
            anim->playAutomatically = false;
            AnimationClip clip;
            clip.name = "StartCameraAnim";
            clip.length = 21;
            anim->addClip(clip);
        });
        spider = &w.make("Spider");
        skip = &w.make("Skip");
        spider->setActive(false);
        skip->setActive(false);
        player = &w.player();
        for (const char* name : {"OptionButton", "KeyPlate", "HealthMeter", "Joystick", "TouchArea", "KeyCounter"})
            controls.push_back(&w.make(name));
        intro = w.add<StartCameraAnimation>(w.make("GameController"), [&](StartCameraAnimation& s) {
            s.cameraAnim.reset(rig);
            s.spider.reset(spider);
            s.skipButton.reset(skip);
            s.player.reset(player);
            // The order must match the list of names above, since the two are joined by index. The
            // tests also rely on it: controls[3] is the joystick.
            Ref<SceneObject>* fields[] = {&s.optionButton, &s.keyPlate, &s.healthMeter,
                                          &s.joystick,     &s.touchArea, &s.keyCounter};
            for (size_t i = 0; i < controls.size(); ++i) fields[i]->reset(controls[i]);
        });
    }

    /// Whether the player and every control are on (true), all off (false); fails on a mixture.
    bool controlsOn() {
        // The player counts as one and the six controls as six, so 7 means all on. A mixture is
        // reported as a failure, yet the test goes on with false as the answer.
        int on = player->activeSelf();
        for (SceneObject* c : controls) on += c->activeSelf();
        EXPECT_TRUE(on == 0 || on == 7) << on << " of the player and six controls are on";
        return on == 7;
    }
    // Looked up by name, because the fixture's own pointer must not be followed once the object
    // has been destroyed.
    bool spiderGone() { return w.find("Spider") == nullptr; }

    BehaviourWorld w;
    SceneObject *rig = nullptr, *spider = nullptr, *skip = nullptr, *player = nullptr;
    std::vector<SceneObject*> controls;
    StartCameraAnimation* intro = nullptr;
};

TEST_F(Intro, ControlComesAt21SecondsWithTheSkipButtonShownFrom3) {
    build();
    w.frames(1);
    EXPECT_FALSE(controlsOn());
    EXPECT_TRUE(rig->getComponent<Animation>()->isPlaying("StartCameraAnim"));
    EXPECT_TRUE(spider->activeSelf());
    EXPECT_FALSE(skip->activeSelf());
    struct Moment {
        float until;  // seconds from the start
        bool skipShown, spiderThere, control, rigOn;
    };
    // The moments lie 0.05 s either side of the changes at 3, 9 and 21 s, so a step that comes
    // clearly too early or too late fails.
    const Moment moments[] = {
        {2.95f, false, true, false, true},
        {3.05f, true, true, false, true},
        {8.95f, true, true, false, true},
        {9.05f, true, false, false, true},
        {20.95f, true, false, false, true},
        {21.05f, false, false, true, false},
    };
    for (const Moment& m : moments) {
        // The times count from the start, not from the row before. Subtracting the clock allows
        // for the frame already run: from 2.95 to 3.05 the world moves on by about 0.1 s.
        w.advance(m.until - w.engine().time().time);
        SCOPED_TRACE("at " + std::to_string(w.engine().time().time) + " s");
        EXPECT_EQ(skip->activeSelf(), m.skipShown);
        EXPECT_EQ(!spiderGone(), m.spiderThere);
        EXPECT_EQ(controlsOn(), m.control);
        EXPECT_EQ(rig->activeSelf(), m.rigOn);
    }
    // Reaching the natural end must not look like a skip.
    EXPECT_FALSE(intro->skipButtonPressed);
}

TEST_F(Intro, ASkipGivesControlAtOnceAndTheEndLeavesWhatWasHiddenSinceHidden) {
    build();
    // This is a second object, apart from the fixture's "Skip". The press hides this one, and the
    // opening looks after the other.
    SceneObject& button = w.make("SkipButton");
    w.add<game::ClickSkipButton>(button, [&](game::ClickSkipButton& b) {
        b.gameController.reset(&intro->object());
        b.skipButton.reset(&button);
    });
    w.advance(10);
    button.getComponent<game::ClickSkipButton>()->clickSkip();
    w.frames(1);
    EXPECT_TRUE(intro->skipButtonPressed);
    EXPECT_TRUE(controlsOn());
    EXPECT_FALSE(rig->activeSelf());
    EXPECT_TRUE(spiderGone());
    EXPECT_FALSE(button.activeSelf());
    // A scare takes the stick away; the flight's own end must not hand it back.
    controls[3]->setActive(false);
    // 10 s and 12 s make 22 s, which is past the flight's own end at 21 s, the moment at which the
    // controls could wrongly come back on.
    w.advance(12);
    EXPECT_FALSE(controls[3]->activeSelf());
    EXPECT_TRUE(player->activeSelf());
    EXPECT_FALSE(skip->activeSelf());
    EXPECT_TRUE(w.logged("intro: control to the player"));
}

TEST_F(Intro, TheFlightStandsStillWhileTheGameIsPaused) {
    build();
    w.advance(2);
    w.engine().time().timeScale = 0;
    // Had these 30 s counted, the skip button, the spider's exit and the end would all have come.
    // Afterwards 2 + 19.1 = 21.1 s of play just passes the end.
    w.advance(30);
    EXPECT_FALSE(skip->activeSelf());
    EXPECT_FALSE(controlsOn());
    EXPECT_FALSE(spiderGone());
    w.engine().time().timeScale = 1;
    w.advance(19.1f);
    EXPECT_TRUE(controlsOn());
}

TEST_F(Intro, ALevelStartedWithoutItPlaysAtOnceAndNothingHappensLater) {
    StartCameraAnimation::playsAtLevelStart = false;
    build();
    w.frames(1);
    EXPECT_TRUE(controlsOn());
    EXPECT_FALSE(rig->activeSelf());
    EXPECT_TRUE(spiderGone());
    EXPECT_FALSE(skip->activeSelf());
    // Hidden by hand, then watched past 21 s: an ending still waiting in the background would turn
    // it on again.
    controls[3]->setActive(false);
    w.advance(22);
    EXPECT_FALSE(controls[3]->activeSelf());
    EXPECT_FALSE(w.logged("intro:"));
}

TEST_F(Intro, EmptyFieldsMakeEachStepDoNothing) {
    StartCameraAnimation* bare = w.add<StartCameraAnimation>(w.make("Bare"));
    game::ClickSkipButton* press = w.add<game::ClickSkipButton>(w.make("Press"));
    // Passes the skip button's moment at 3 s with nothing wired. The later 18 s bring the clock to
    // 22 s, so the spider's exit and the end are crossed with empty references too.
    w.advance(4);
    press->clickSkip();
    bare->SkipIntro();
    bare->changeCameraViewUp();
    w.advance(18);
    // The skip is recorded even when it has nothing to switch on or off.
    EXPECT_TRUE(bare->skipButtonPressed);
}

TEST_F(Intro, TheViewChangesMoveTheFieldOfViewAndTheWalkByOneFrame) {
    build();
    auto* camera = w.make("Eyes").addComponent<Camera>();
    camera->fieldOfView = 60;
    auto* walk = w.add<game::FPSControllerNEW>(*player);
    intro->viewSpeed = 30;
    intro->viewSpeed2 = 12;
    w.frames(1);
    // No frame runs between the calls below, so this one step length applies to all three.
    const float dt = w.engine().time().deltaTime;
    ASSERT_GT(dt, 0);
    const float speed = walk->forwardSpeed;
    intro->changeCameraViewUp();
    EXPECT_NEAR(camera->fieldOfView, 60 + 30 * dt, 1e-4);
    EXPECT_NEAR(walk->forwardSpeed, speed - dt, 1e-5);
    intro->changeCameraViewDown();
    // Called twice so that the result ends on the other side of the start. One step up adds 30 *
    // dt to the view and takes dt from the walk; two steps down take 2 * 12 * dt = 24 * dt from
    // the view and add 2 * dt to the walk, which leaves the walk at speed + dt.
    intro->changeCameraViewDown();
    EXPECT_NEAR(camera->fieldOfView, 60 + 30 * dt - 24 * dt, 1e-4);
    EXPECT_NEAR(walk->forwardSpeed, speed + dt, 1e-5);
}

}  // namespace
