/*
 * Drives the player by writing to the input controls instead of moving the body. `start` finds the
 * controls and collects the waypoints, then `update` checks the current one each frame for arrival
 * or timeout, refreshes the path when needed and passes the next corner to `steer`. `nextWaypoint`
 * closes a waypoint either way and plans to the following one. `current_` indexes the waypoints
 * and `corner_` the path in `corners_`, which is empty whenever no path is known.
 */
#include "game/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/nav/NavSystem.h"
#include "engine/ui/TouchJoystick.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/NewJoystickScript.h"

namespace game {
namespace {

// Brings an angle in degrees into -180 up to but not including 180, so a turn takes the short way:
// 270 becomes 450, then 90, then -90. `fmod` keeps the sign of its input, hence the extra 360 for
// negative remainders.
float wrap180(float a) {
    a = std::fmod(a + 180.0f, 360.0f);
    return (a < 0 ? a + 360.0f : a) - 180.0f;
}

// Leaves height out, so callers that care about the floor must compare y themselves.
float flatDistance(const hex::Vector3& a, const hex::Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

std::string where(const hex::Vector3& p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
    return buf;
}

}  // namespace

void AutoPlayer::start() {
    // References already set in the scene win; the search only fills empty ones.
    if (!joystick.get()) joystick.reset(engine().scenes().findObjectOfType<NewJoystickScript>());
    if (!lookPad.get())
        if (auto* look = engine().scenes().findObjectOfType<CameraFollowExample>()) lookPad = look->RotateJoystick;
    // A missing number is skipped and does not end the search, so the list may hold fewer than
    // seven entries.
    for (int i = 1; i <= 7; ++i)
        if (hex::SceneObject* o = engine().scenes().find("Nav" + std::to_string(i))) waypoints_.emplace_back(o);
    engine().log().info("autoplay: walking the house past " + std::to_string(waypoints_.size()) + " waypoints");
    // `done` must be set here, because `update` indexes `waypoints_` without checking for an empty
    // list.
    if (waypoints_.empty()) {
        done = true;
        return;
    }
    planPath();
}

// Drops the old path first, so a failure leaves `corners_` empty and `update` tries again on the
// next frame. The timer restarts on failure too.
bool AutoPlayer::planPath() {
    sincePlan_ = 0;
    corners_.clear();
    corner_ = 0;
    auto* nav = engine().system<hex::NavSystem>();
    hex::SceneObject* target = current_ < waypoints_.size() ? waypoints_[current_].get() : nullptr;
    if (!nav || !target) return false;
    if (!nav->findPath(transform().position(), target->transform().position(), corners_) || corners_.empty()) {
        corners_.clear();
        return false;
    }
    return true;
}

// Needs a valid `current_`. The target may have been destroyed meanwhile, which is why its name
// has a fallback.
void AutoPlayer::nextWaypoint(bool arrived) {
    hex::SceneObject* target = waypoints_[current_].get();
    const std::string name = target ? target->name() : "a waypoint";
    const std::string at = where(transform().position());
    if (arrived) {
        ++reached;
        engine().log().info("autoplay: reached " + name + " at " + at + " after " +
                            std::to_string(int(sinceWaypoint_)) + " s");
    } else {
        ++skipped;
        engine().log().info("autoplay: could not reach " + name + " from " + at + "; going on");
    }
    sinceWaypoint_ = 0;
    if (++current_ >= waypoints_.size()) {
        done = true;
        // Releases both controls, since the values last written by `steer` would otherwise remain
        // as input.
        if (auto* s = joystick.get()) s->resetJoystick();
        if (auto* p = lookPad.get()) p->setExternalAxes(0, 0);
        engine().log().info("autoplay: done, " + std::to_string(reached) + " of " +
                            std::to_string(waypoints_.size()) + " waypoints reached");
        if (quitWhenDone) engine().app().quit();
        return;
    }
    planPath();
}

void AutoPlayer::steer(const hex::Vector3& toward, bool lastCorner) {
    const hex::Vector3 from = transform().position();
    const float yaw = transform().eulerAngles().y;
    // With x first, `atan2` gives 0 along +z and 90 along +x, which is compared with the body's
    // yaw; the factor turns radians into degrees.
    const float want = std::atan2(toward.x - from.x, toward.z - from.z) * 57.29578f;
    // The look pad gets this error divided by 40: 10 degrees gives 0.25, and from 40 degrees on
    // the turn is at full deflection.
    const float error = wrap180(want - yaw);
    // The look pad turns the body; the gain settles the turn in a few frames without overshoot.
    if (auto* p = lookPad.get()) p->setExternalAxes(std::clamp(error / 40.0f, -1.0f, 1.0f), 0);
    if (auto* s = joystick.get()) {
        // Walks at full stick only when within 30 degrees of the heading, and creeps at 0.2 while
        // turning. Within 2 units of the last corner it slows to 0.5.
        const bool facing = std::abs(error) < 30;
        const bool near = lastCorner && flatDistance(from, toward) < 2.0f;
        s->inputDir = hex::Vector2(0, facing ? (near ? 0.5f : 1.0f) : 0.2f);
    }
}

void AutoPlayer::update() {
    if (done) return;
    const float dt = time().deltaTime;
    sinceWaypoint_ += dt;
    sincePlan_ += dt;
    hex::SceneObject* target = waypoints_[current_].get();
    if (!target) return nextWaypoint(false);
    const hex::Vector3 pos = transform().position();
    const hex::Vector3 goal = target->transform().position();
    // The height test keeps a waypoint directly above or below, on another floor, from counting as
    // reached.
    if (flatDistance(pos, goal) < arriveWithin && std::abs(pos.y - goal.y) < 2.0f) return nextWaypoint(true);
    // Checked before planning, so a waypoint with no path is also given up once the time has
    // passed.
    if (sinceWaypoint_ > giveUpAfter) return nextWaypoint(false);
    // Plan again now and then: a body pushed off its line by a wall or a door finds its way back.
    if (corners_.empty() || sincePlan_ > 3.0f) {
        if (!planPath()) {
            if (auto* s = joystick.get()) s->inputDir = hex::Vector2(0);
            return;
        }
    }
    while (corner_ + 1 < corners_.size() && flatDistance(pos, corners_[corner_]) < 0.4f) ++corner_;
    // `corner_` is in range here: the path is not empty, and the loop above stops at its last
    // corner.
    steer(corners_[corner_], corner_ + 1 == corners_.size());
}

HEX_REGISTER(AutoPlayer, Behaviour)

void AutoPlayer::startOn(hex::Engine& engine) {
    // The lookup is by name, so the level has to be loaded before this is called.
    hex::SceneObject* player = engine.scenes().find("Player");
    if (!player) {
        engine.log().warn("autoplay: this scene has no 'Player' to walk");
        engine.app().quit();
        return;
    }
    player->addComponent<AutoPlayer>();
}

}  // namespace game
