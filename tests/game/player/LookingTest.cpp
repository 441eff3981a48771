// Looking around: the look pad turns the body and tilts the head at the stored sensitivity (tilting at
// half of it), and the head stops at 40 degrees up and 30 down.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/TouchJoystick.h"
#include "game/atmosphere/PitchStop.h"
#include "game/player/CameraFollowExample.h"
#include "game/session/KeptSensitivity.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

namespace {

struct Looker {
    SceneObject* body = nullptr;
    SceneObject* head = nullptr;
    SceneObject* controls = nullptr;  // active while the player is in control
    TouchJoystick* pad = nullptr;
    game::CameraFollowExample* look = nullptr;
};

// As the level wires it: the pad on the screen, the sensitivity in its holder, the head on the body.
Looker looker(BehaviourWorld& w, float sensitivity) {
    Looker l;
    SceneObject& holder = w.make("SaveSensitivity");
    w.add<game::saveSensitivityData>(holder, [&](game::saveSensitivityData& h) { h.sliderValue = sensitivity; });
    l.pad = w.add<TouchJoystick>(w.element("RotateJoystick", {400, 0}, {400, 600}));
    l.controls = &w.make("Controls");
    l.body = &w.player();
    l.head = &w.make("Head", Vector3(0, 1.6f, 0), nullptr, l.body);
    w.add<game::PitchStop>(*l.head, [&](game::PitchStop& p) {
        p.playerHead.reset(l.head);
        p.player.reset(l.body);
    });
    l.look = w.add<game::CameraFollowExample>(w.make("Main Camera"), [&](game::CameraFollowExample& c) {
        c.RotateJoystick.reset(l.pad);
        c.player.reset(l.body);
        c.playerHead.reset(l.head);
        c.playerActive.reset(l.controls);
        c.senseHolder.reset(&holder);
    });
    w.frames(1);
    return l;
}

// Degrees in (-180, 180].
float signedAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

TEST(Looking, ThePadTurnsAndTiltsAtTheStoredSensitivity) {
    struct Case {
        float sensitivity;
        Vector2 pad;
        float turn;  // degrees of body yaw after a second, to the right
        float tilt;  // degrees of head pitch after a second, up
    } cases[] = {
        {30, {0.5f, 0}, 75, 0},
        {60, {-0.25f, 0}, -75, 0},
        {30, {0, 0.2f}, 0, 15},
        {30, {0, -0.2f}, 0, -15},
        {30, {0, 1}, 0, 40},    // stops at 40 up
        {30, {0, -1}, 0, -30},  // and 30 down
        {150, {0.1f, 0.05f}, 75, 18.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sensitivity) + " " + std::to_string(c.pad.x) + " " + std::to_string(c.pad.y));
        BehaviourWorld w;
        const Looker l = looker(w, c.sensitivity);
        l.pad->setExternalAxes(c.pad.x, c.pad.y);
        w.advance(1);
        EXPECT_NEAR(signedAngle(l.body->transform().localEulerAngles().y), c.turn, 0.5f);
        EXPECT_NEAR(-signedAngle(l.head->transform().localEulerAngles().x), c.tilt, 0.5f);
    }
}

TEST(Looking, TheHeadStaysLevelWhileThePlayerIsNotInControl) {
    BehaviourWorld w;
    const Looker l = looker(w, 30);
    l.controls->setActive(false);
    l.pad->setExternalAxes(0.5f, 1);
    w.advance(1);
    EXPECT_NEAR(signedAngle(l.head->transform().localEulerAngles().x), 0, 1e-3f);
    EXPECT_FLOAT_EQ(l.look->PitchSpeed, 0);
    EXPECT_NEAR(signedAngle(l.body->transform().localEulerAngles().y), 75, 0.5f) << "turning goes on";
}

TEST(Looking, AChangedSensitivityTakesEffectAtOnce) {
    BehaviourWorld w;
    const Looker l = looker(w, 30);
    w.find("SaveSensitivity")->getComponent<game::saveSensitivityData>()->sliderValue = 60;
    l.pad->setExternalAxes(0.5f, 0);
    w.advance(1);
    EXPECT_NEAR(signedAngle(l.body->transform().localEulerAngles().y), 150, 0.5f);
}

}  // namespace
