// The walking controller's speed bands: how far the stick is pushed sets the speed and the pace of the
// steps (their pitch), forward, backward and sideways.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterMover.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"
#include "game/player/NewJoystickScript.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

namespace {

// The pitch the step source starts at: a band that sets no pitch leaves it.
constexpr float kUntouched = 0.5f;

TEST(StickSpeedBands, ThePushOnTheStickSetsSpeedAndPace) {
    struct Case {
        Vector2 stick;
        float speed;  // metres a second, with the level's speeds (4 forward, 1 back, 1 sideways)
        float pitch;
    } cases[] = {
        {{0, 1}, 4, 1.0f},
        {{0, 0.6f}, 2.4f, 0.7f},
        {{0, 0.4f}, 1.6f, 0.7f},
        {{0.1f, 0.2f}, 0.8f, 0.6f},
        {{0, -1}, 1, 0.6f},
        {{0, -0.2f}, 0.8f, 0.6f},       // a little back still counts as the slow forward band
        {{0, -0.3f}, 1, kUntouched},    // between the bands: one unit a second, pace left alone
        {{1, 0}, 1, 0.7f},
        {{-0.6f, 0.2f}, 0.6f, 0.7f},    // sideways wins when it is the larger push
        {{0.5f, 0.5f}, 1, kUntouched},  // exactly diagonal: one unit a second
        {{0, 0}, 0, kUntouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stick.x) + ", " + std::to_string(c.stick.y));
        BehaviourWorld w;
        w.floor("Wood");
        SceneObject& stick = w.make("Joystick");
        auto* joystick = w.add<game::NewJoystickScript>(stick);
        SceneObject& holder = w.make("HeadBob");
        auto* source = w.add<AudioSource>(holder, [](AudioSource& s) { s.pitch = kUntouched; });
        w.add<game::Footsteps>(holder);
        SceneObject& body = w.player();
        w.add<game::FPSControllerNEW>(body, [&](game::FPSControllerNEW& f) {
            f.joystick.reset(joystick);
            f.footstepScriptHolder.reset(&holder);
        });
        w.advance(0.5f);  // settles on the floor
        ASSERT_TRUE(w.mover().isGrounded());
        const Vector3 from = body.transform().position();
        joystick->inputDir = c.stick;
        w.advance(1);
        Vector3 moved = body.transform().position() - from;
        moved.y = 0;
        EXPECT_NEAR(glm::length(moved), c.speed, 0.02f * c.speed + 1e-3f);
        if (c.speed > 0) {
            // Along the stick's direction.
            const Vector3 along = glm::normalize(Vector3(c.stick.x, 0, c.stick.y));
            EXPECT_GT(glm::dot(glm::normalize(moved), along), 0.999f);
        }
        EXPECT_FLOAT_EQ(source->pitch, c.pitch);
    }
}

}  // namespace
