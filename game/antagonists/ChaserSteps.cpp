/*
 * Stateless steps for a navigation chaser: measuring, walking, turning and choosing waypoints. The
 * caller owns the timer, flags and drawn number and passes them in by reference, so waitIsOver can
 * draw a number that waypoint then turns into an object.
 */
#include "game/antagonists/ChaserSteps.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace game::chaser {

float distanceTo(const hex::Transform& from, const hex::Ref<hex::SceneObject>& to) {
    const hex::SceneObject* o = to.get();
    return o ? glm::length(o->transform().position() - from.position()) : 0.0f;
}

void walkAt(hex::Animation* anim, float clipSpeed) {
    if (!anim) return;
    if (auto* s = anim->state("walk")) s->speed = clipSpeed;
    anim->crossFade("walk");
}

void turnTowards(hex::Transform& self, const hex::Ref<hex::SceneObject>& target, float maxDegrees) {
    const hex::SceneObject* t = target.get();
    if (!t) return;
    hex::Vector3 to = t->transform().position() - self.position();
    to.y = 0;
    // A target straight above or below leaves no horizontal direction, and normalising a zero
    // vector would give an invalid rotation.
    if (glm::length(to) <= 1e-4f) return;
    const hex::Quaternion facing = hex::Quaternion::lookRotation(glm::normalize(to));
    self.setRotation(hex::Quaternion::rotateTowards(self.rotation(), facing, maxDegrees));
}

hex::Routine stopAndAttack(hex::Behaviour& self, const hex::Ref<hex::SceneObject>& target, bool& flag,
                           const float& degreesPerSecond) {
    co_await hex::Behaviour::wait(3);
    if (!flag) {
        turnTowards(self.transform(), target, degreesPerSecond * self.time().deltaTime);
        flag = true;
    }
    co_await hex::Behaviour::wait(6);
    flag = false;
}

// The upper bound of range is excluded, so 1..7 is drawn. The timer is not reset here; until the
// caller does so, every call draws again.
bool waitIsOver(const hex::Behaviour& self, bool timerOnOff, bool& waypointWaitTime, float timer, float waitSeconds,
                float& number) {
    if (!timerOnOff) return false;
    waypointWaitTime = true;
    if (timer < waitSeconds) return false;
    number = static_cast<float>(self.engine().random().range(1, 8));
    return true;
}

void findWaypoints(const hex::Behaviour& self, Waypoints& waypoints) {
    for (int i = 0; i < 7; ++i) waypoints[i]->reset(self.engine().scenes().find("Nav" + std::to_string(i + 1)));
}

const char* freshPatrolWaypoint(int drawn) {
    static const char* const kPairs[] = {"Nav1", "Nav2", "Nav4", "Nav5", "Nav7"};
    // Integer division makes the pairs: 7 gives (7 - 1) / 2 = 3, Nav5. Values outside are clamped,
    // so 0 gives Nav1 and 15 gives Nav7.
    return kPairs[(std::clamp(drawn, 1, 10) - 1) / 2];
}

// number receives the raw draw, not a waypoint index: 3 means Nav2 here but Nav3 to waypoint(),
// which returns empty for 8 to 10.
hex::SceneObject* drawFreshPatrol(const hex::Behaviour& self, float& number) {
    const int drawn = self.engine().random().range(1, 11);
    number = static_cast<float>(drawn);
    return self.engine().scenes().find(freshPatrolWaypoint(drawn));
}

hex::Ref<hex::SceneObject> waypoint(Waypoints& waypoints, float number) {
    const int i = static_cast<int>(number);
    return (i >= 1 && i <= 7) ? *waypoints[i - 1] : hex::Ref<hex::SceneObject>();
}

}  // namespace game::chaser
