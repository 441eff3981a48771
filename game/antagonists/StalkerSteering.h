#pragma once
// What the stalkers share of moving: the body cached on start, the action of each state, the two
// feelers that steer round what lies ahead, the velocity handed to the physics, grounding, and the
// choice by distance alone. Written against the fields every stalker class has by the same names.
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class StalkerSteering {
public:
    /// The feelers: how far they reach and which tag each lets pass unheeded.
    struct Feelers {
        float length;
        std::string_view leftPasses, rightPasses;
    };
    /// Offset of each feeler from the middle, push of a hit's normal, the squared speed below which a
    /// stalker counts as blocked and how hard it then swings to its right.
    static constexpr float kFeelerOffset = 0.2f, kNormalPush = 0.3f, kBlockedSpeedSqr = 1.75f, kSwing = 20;

    /// Turns `self` toward `lookDirection` (after the feelers' corrections) by `turnSpeed * dt` and
    /// returns the velocity for the next physics step: forward at `moveSpeed`, the vertical speed kept.
    static hex::Vector3 steer(const hex::Engine& engine, hex::Transform& self, const hex::Rigidbody* body,
                              hex::Vector3 lookDirection, const Feelers& feelers, float turnSpeed, float moveSpeed,
                              float dt);

    /// Two points this close count as one: no direction between them.
    static constexpr float kNearZero = 0.00001f;
    /// The unit vector from `from` to `to`; zero when they are kNearZero or less apart.
    static hex::Vector3 unitBetween(const hex::Vector3& from, const hex::Vector3& to);

    /// The choice of a stalker that does not look for sight, by distance band alone (`chasing` is the
    /// class's flag for it).
    template <class S>
    static void decideWithoutSight(S& s, bool chasing) {
        using State = decltype(s.myState);
        if (!s.target || !s.myTransform) return;
        const hex::Vector3 d = s.target->transform().position() - s.myTransform->position();
        s.myState = withoutSight<State>(glm::dot(d, d), s.minimumRangeSqr, s.middleRangeSqr, s.maximumRangeSqr, chasing);
    }

    /// The choice when the stalker does not look for sight: by distance band alone.
    template <class State>
    static State withoutSight(float d2, float minSqr, float midSqr, float maxSqr, bool chasing) {
        if (d2 > maxSqr || d2 < midSqr) return chasing ? State::Chasing : State::FreeRoam;
        if (d2 < minSqr) return chasing ? State::Idle : State::RunningAway;
        return chasing ? State::Chasing : State::RunningAway;
    }

    /// On start: the own node and body, whose rotation physics may no longer turn; the range squares.
    template <class S>
    static void attach(S& s) {
        s.myTransform = &s.transform();
        s.myRigidbody.reset(s.object().template getComponent<hex::Rigidbody>());
        if (hex::Rigidbody* body = s.myRigidbody.get()) body->freezeRotation = true;
        s.freeRoamTimer = 0;
    }
    template <class S>
    static void squareRanges(S& s) {
        s.minimumRangeSqr = s.minimumRange * s.minimumRange;
        s.middleRangeSqr = s.middleRange * s.middleRange;
        s.maximumRangeSqr = s.maximumRange * s.maximumRange;
    }

    /// The movement of the state chosen this frame.
    template <class S>
    static void act(S& s);

    template <class S>
    static void moving(S& s, const hex::Vector3& lookDirection) {
        if (!s.myTransform) return;
        s.desiredVelocity = steer(s.engine(), *s.myTransform, s.myRigidbody.get(), lookDirection,
                                  {s.rayDistance, S::kLeftFeelerPasses, S::kRightFeelerPasses}, s.turnSpeed,
                                  s.moveSpeed, s.time().deltaTime);
    }

    /// A jump (teleport or retreat): the stalker arrives at rest. With the speed it had, one that had
    /// fallen through the floor would go straight through the floor it lands on, and out of the world.
    template <class S>
    static void arrive(S& s, const hex::Vector3& at) {
        if (!s.myTransform) return;
        s.myTransform->setPosition(at);
        if (hex::Rigidbody* body = s.myRigidbody.get()) body->setVelocity(hex::Vector3(0));
    }

    /// The physics step: only a grounded stalker is driven.
    template <class S>
    static void push(S& s) {
        if (!s.isGrounded) return;
        if (hex::Rigidbody* body = s.myRigidbody.get()) body->setVelocity(s.desiredVelocity);
    }

    /// Grounding follows contacts with the class's ground tag only.
    template <class S>
    static void touch(S& s, const hex::Collision& c, bool touching) {
        if (c.object && c.object->compareTag(S::kGround)) s.isGrounded = touching;
    }

private:
    static float verticalSpeed(const hex::Rigidbody* body) { return body ? body->velocity().y : 0.0f; }
};

template <class S>
void StalkerSteering::act(S& s) {
    using State = decltype(s.myState);
    if (!s.myTransform) return;
    hex::SceneObject* player = s.target.get();
    const hex::Vector3 own = s.myTransform->position();
    switch (s.myState) {
        case State::Idle:
            if (player) {
                const hex::Vector3 p = player->transform().position();
                s.myTransform->lookAt(hex::Vector3(p.x, own.y, p.z));
            }
            s.desiredVelocity = hex::Vector3(0, verticalSpeed(s.myRigidbody.get()), 0);
            break;
        case State::FreeRoam:
            s.freeRoamTimer += s.time().deltaTime;
            if (s.freeRoamTimer > s.freeRoamTimerMaxAdjusted) {
                hex::Random& random = s.engine().random();
                s.freeRoamTimer = 0;
                s.freeRoamTimerMaxAdjusted =
                    s.freeRoamTimerMax + random.range(-s.freeRoamTimerMaxRange, s.freeRoamTimerMaxRange);
                s.calcDir = random.onUnitSphere();
                s.calcDir.y = 0;
            }
            moving(s, s.calcDir);
            break;
        case State::Chasing:
            if (player) moving(s, unitBetween(own, player->transform().position()));
            break;
        case State::RunningAway:
            if (player) moving(s, unitBetween(player->transform().position(), own));
            break;
    }
}

}  // namespace game
