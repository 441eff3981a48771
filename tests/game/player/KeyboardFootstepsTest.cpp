// The footsteps of keyboard play: by the tag of the ground the mover stands on (FootStepScript2), and
// walking or running at a fixed cadence while the movement axes are held (PlayerRunAndFootsteps).
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterMover.h"
#include "game/player/FootStepScript2.h"
#include "game/player/PlayerRunAndFootsteps.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

namespace {

// Each ground gets a clip of its own, so the one heard names the rule that fired.
constexpr const char* kGrass = "footstep_sand_1";
constexpr const char* kWood = "footstep_wood_1";
constexpr const char* kSwim = "breath_calm";
constexpr const char* kConcrete = "footstep_concrete_1";

// Puts the AudioSource on the same object as the script, because the tests later fetch it with
// getComponent on the returned script. Each of the four sounds gets its own clip here, so no two
// grounds can be mistaken for one another.
game::FootStepScript2& taggedSteps(BehaviourWorld& w) {
    SceneObject& p = w.player();
    w.add<AudioSource>(p);
    return *w.add<game::FootStepScript2>(p, [&](game::FootStepScript2& s) {
        s.FootStepGrass = w.clip(kGrass);
        s.FootStepWood = w.clip(kWood);
        s.SwimmingSound = w.clip(kSwim);
        s.FootStepConcrete = w.clip(kConcrete);
    });
}

// Gives an empty string for a silent source even if a clip is still assigned to it, so a table row
// can use "" to mean that nothing was heard.
std::string playing(const AudioSource& source) { return source.isPlaying() ? source.clip.name : ""; }

// Each row pairs a ground tag with one held axis. "golv" with Vertical plays the wood clip, sets
// the timer to 0.8 and clears the island and concrete flags, while "golv" with Horizontal gives
// the same clip and timer but leaves all three flags true. An unlisted tag such as "Terrain", or
// no held axis, leaves the timer at 0 and the source silent.
TEST(FootStepScript2, TheGroundsTagAndTheHeldAxisChooseTheStep) {
    struct Case {
        const char* tag;
        const char* axis;  // held at 1; "" = none
        const char* heard;
        float timer;
        bool island, wood, concrete;  // all three start true
    } cases[] = {
        {"Island", "Vertical", kGrass, 0.9f, true, false, false},
        {"golv", "Vertical", kWood, 0.8f, false, true, false},
        {"concrete", "Vertical", kConcrete, 0.9f, false, false, true},
        {"havsbotten", "Vertical", kSwim, 1.2f, true, true, true},  // swimming grounds no foot
        // Sideways steps sound the same but leave the grounded flags alone.
        {"Island", "Horizontal", kGrass, 0.9f, true, true, true},
        {"golv", "Horizontal", kWood, 0.8f, true, true, true},
        {"Terrain", "Vertical", "", 0, true, true, true},
        {"golv", "", "", 0, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.axis);
        BehaviourWorld w;
        SceneObject& ground = w.floor("Ground", 0, Vector3(0), c.tag);
        game::FootStepScript2& steps = taggedSteps(w);
        // Starting from true makes a cleared flag visible. From false, a flag that was cleared
        // would look the same as one that was left alone.
        steps.IslandfootGrounded = steps.WoodfootGrounded = steps.ConcretefootGrounded = true;
        // This frame runs before the axis is held, so it cannot start a step. The contact is then
        // reported by hand and the results are read with no frame in between, which is why the
        // timer can be compared with its full starting value.
        w.frames(1);
        if (*c.axis) w.engine().input().setAxis(c.axis, 1);
        steps.controllerTouched(ground);
        EXPECT_EQ(playing(*steps.getComponent<AudioSource>()), c.heard);
        EXPECT_FLOAT_EQ(steps.AudioTimer, c.timer);
        EXPECT_EQ(steps.IslandfootGrounded, c.island);
        EXPECT_EQ(steps.WoodfootGrounded, c.wood);
        EXPECT_EQ(steps.ConcretefootGrounded, c.concrete);
    }
}

// Here the contact comes from the mover pressing on the floor each frame, not from a direct call
// to controllerTouched, so the timer runs between contacts as it does in play.
TEST(FootStepScript2, AStepWaitsForTheLastOneAndSpaceCutsItShort) {
    BehaviourWorld w;
    w.floor("Boards", 0, Vector3(0), "golv");
    game::FootStepScript2& steps = taggedSteps(w);
    CharacterMover& mover = w.mover();
    w.everyFrame([&] { mover.move({0, -0.05f, 0}); });  // stands on the boards
    w.engine().input().setAxis("Vertical", 1);
    w.frames(2);
    ASSERT_EQ(playing(*steps.getComponent<AudioSource>()), kWood);
    // Compared loosely with 0.7 because frames may already have taken a little off the 0.8 that a
    // wood step sets.
    const float first = steps.AudioTimer;
    EXPECT_GT(first, 0.7f);
    w.advance(0.4f);
    // From about 0.8 the timer should now be near 0.4. A step started in the meantime would have
    // put it back up near 0.8.
    EXPECT_NEAR(steps.AudioTimer, first - 0.4f, 0.02f) << "no new step while the timer runs";
    w.engine().input().keyDown("Space");
    w.frames(1);
    w.engine().input().keyUp("Space");
    w.frames(1);
    // Without the Space press the timer would be below 0.4 by now, so a value above 0.7 can only
    // come from a new step.
    EXPECT_GT(steps.AudioTimer, 0.7f) << "the timer freed by Space lets the next step sound at once";
}

// Holds what one row needs; the per-frame callback raises footfalls through a reference while the
// world advances.
struct Gait {
    game::PlayerRunAndFootsteps* steps = nullptr;
    AudioSource* source = nullptr;
    int footfalls = 0;
};

// The size and sign of the axis do not matter, only that it is held: -0.5 with shift runs at the
// same 0.2 second cadence as a full 1. Shift with both axes at 0 is neither walking nor running.
TEST(PlayerRunAndFootsteps, HeldAxesWalkOrRunAtTheirCadence) {
    struct Case {
        float h, v;
        const char* shift;  // "" = no shift key
        bool walking, running;
        const char* takesFrom;
        float cadence;  // seconds between steps
    } cases[] = {
        {0, 1, "", true, false, "footstep_wood_", 0.4f},
        {-1, 0, "", true, false, "footstep_wood_", 0.4f},
        {0, -0.5f, "LeftShift", false, true, "footstep_concrete_", 0.2f},
        {1, 0, "RightShift", false, true, "footstep_concrete_", 0.2f},
        {0, 0, "LeftShift", false, false, "", 0},
    };
    const float seconds = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.h) + " " + std::to_string(c.v) + " " + c.shift);
        BehaviourWorld w;
        w.floor();
        Gait g;
        SceneObject& p = w.player();
        g.source = w.add<AudioSource>(p);
        g.steps = w.add<game::PlayerRunAndFootsteps>(p, [&](game::PlayerRunAndFootsteps& s) {
            s.walkSounds = {w.clip("footstep_wood_1"), w.clip("footstep_wood_2")};
            s.runSounds = {w.clip("footstep_concrete_1"), w.clip("footstep_concrete_2")};
        });
        CharacterMover& mover = w.mover();
        // Starting as not playing lets the very first step count as a footfall.
        bool wasPlaying = false;
        float lastTime = 0;
        w.everyFrame([&] {
            mover.move({0, -0.05f, 0});
            // A footfall is the own clip starting again.
            const bool now = g.source->isPlaying();
            // A start is seen either as silence turning into sound or as the playback time
            // dropping below last frame's value. The second test is needed when a new step cuts in
            // before the previous clip has ended, since no silent frame then separates them.
            if (now && (!wasPlaying || g.source->time() < lastTime)) ++g.footfalls;
            wasPlaying = now;
            lastTime = g.source->time();
        });
        w.engine().input().setAxis("Horizontal", c.h);
        w.engine().input().setAxis("Vertical", c.v);
        if (*c.shift) w.engine().input().keyDown(c.shift);
        w.advance(seconds);
        EXPECT_EQ(g.steps->isWalking, c.walking);
        EXPECT_EQ(g.steps->isRunning, c.running);
        if (*c.takesFrom) {
            // Searching with rfind from position 0 is a prefix test, so either take of the
            // expected set passes.
            EXPECT_EQ(g.source->clip.name.rfind(c.takesFrom, 0), 0u) << g.source->clip.name;
            // The timer must pass the cadence, so a step comes a frame or so later than it.
            EXPECT_GE(g.footfalls, static_cast<int>(seconds / (c.cadence + 2.0f / BehaviourWorld::kFps)));
            // The extra one leaves room for a step right at the start. Over two seconds this
            // allows 5 + 1 = 6 footfalls when walking and 10 + 1 = 11 when running.
            EXPECT_LE(g.footfalls, static_cast<int>(seconds / c.cadence) + 1);
        } else {
            EXPECT_EQ(g.footfalls, 0);
            EXPECT_FALSE(g.source->isPlaying());
        }
    }
}

TEST(PlayerRunAndFootsteps, TheFirstStepAfterLandingSoundsAtOnce) {
    BehaviourWorld w;
    w.floor();
    SceneObject& p = w.player({0, 3, 0});  // in the air
    auto* source = w.add<AudioSource>(p);
    auto* steps = w.add<game::PlayerRunAndFootsteps>(p, [&](game::PlayerRunAndFootsteps& s) {
        s.walkSounds = {w.clip("footstep_wood_1")};
    });
    CharacterMover& mover = w.mover();
    w.everyFrame([&] { mover.move({0, -0.1f, 0}); });
    // Held from before the landing, so the ground is the only thing missing while the player
    // falls.
    w.engine().input().setAxis("Vertical", 1);
    int airborne = 0;
    // Falling 3 units at 0.1 a frame takes about 30 frames. The limit of 120 ends the loop if the
    // mover never lands, and the assertion after it then reports that.
    while (!mover.isGrounded() && airborne < 120) {
        w.frames(1);
        ++airborne;
        // Checked again because the frame just run may have been the landing one, in which a step
        // is allowed to sound.
        if (!mover.isGrounded()) {
            EXPECT_FALSE(source->isPlaying()) << "no steps in the air";
        }
    }
    ASSERT_TRUE(mover.isGrounded());
    // Two frames are too few for a step that first waited out the 0.4 second walking cadence.
    w.frames(2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(steps->isWalking);
}

}  // namespace
