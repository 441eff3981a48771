#include "game/player/FPSControllerNEW.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/Time.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"
#include "game/player/Footsteps.h"
#include "game/player/NewJoystickScript.h"

namespace game {

namespace {

/// The bands of the stick's forward reading, first match wins: the speed a push in the band walks at,
/// and the pace (step pitch and head-bob speed) that goes with it. A little back is still the slow
/// forward band; a reading in none (exactly -0.3) walks at one unit a second at the last pace.
struct SpeedBand {
    float from;
    bool fromIncluded;
    float to;
    float FPSControllerNEW::*speed;
    float pace;
};
const SpeedBand kSpeedBands[] = {
    {-0.3f, false, 0.4f, &FPSControllerNEW::forwardSpeed, 0.6f},
    {0.4f, true, 0.8f, &FPSControllerNEW::forwardSpeed, 0.7f},
    {0.8f, true, 1.5f, &FPSControllerNEW::forwardSpeed, 1.0f},
    {-1.5f, false, -0.3f, &FPSControllerNEW::backwardSpeed, 0.6f},
};

}  // namespace

void FPSControllerNEW::start() {
    if (auto* spawn = engine().scenes().find("PlayerSpawn")) transform().setPosition(spawn->transform().position());
}

void FPSControllerNEW::setFootstepPitch(float pitch) {
    if (auto* holder = footstepScriptHolder.get())
        if (auto* source = holder->getComponent<hex::AudioSource>()) source->pitch = pitch;
}

void FPSControllerNEW::setHeadBobSpeed(float speed) {
    if (auto* holder = headBobAnimHolder.get())
        if (auto* anim = holder->getComponent<hex::Animation>())
            if (auto* clip = anim->state(kHeadBobClip)) clip->speed = speed;
}

void FPSControllerNEW::update() {
    const float dt = time().deltaTime;
    const hex::Vector2 in = joystick ? joystick->inputDir : hex::Vector2(0);
    Footsteps* steps = nullptr;
    if (auto* holder = footstepScriptHolder.get()) steps = holder->getComponent<Footsteps>();

    // Direction on the floor plane.
    hex::Vector3 dir = transform().rotation() * hex::Vector3(in.x, 0, in.y);
    dir.y = 0;
    dir = glm::length(dir) > 0.00001f ? glm::normalize(dir) : hex::Vector3(0);

    // Keep the body upright.
    hex::Vector3 e = transform().eulerAngles();
    transform().setEulerAngles({0, e.y, e.z});
    e = transform().eulerAngles();
    transform().setEulerAngles({e.x, e.y, 0});

    auto* mover = getComponent<hex::CharacterMover>();
    hex::Vector3 motion(0);
    if (playerDead) {
        // The dead body stays where it fell.
        if (mover) mover->setEnabled(false);
        forwardSpeed = backwardSpeed = sidestepSpeed = 0;
        velocity = hex::Vector3(0);
    } else {
        // Speed bands by deflection.
        const float x = in.x, y = in.y;
        const float ax = std::abs(x), ay = std::abs(y);
        if (ay > ax) {
            if (steps) {
                steps->walk();
                steps->isWalking = true;
            }
            float factor = 1;
            for (const SpeedBand& band : kSpeedBands)
                if ((band.fromIncluded ? y >= band.from : y > band.from) && y < band.to) {
                    factor = ay * (this->*band.speed);
                    setFootstepPitch(band.pace);
                    setHeadBobSpeed(band.pace);
                    break;
                }
            motion = dir * factor;
        } else if (ax > ay) {
            motion = dir * ax * sidestepSpeed;
            setFootstepPitch(0.7f);
            setHeadBobSpeed(0.7f);
        } else if (y == 0) {
            setHeadBobSpeed(0);
            if (steps) steps->stopwalk();
        } else {
            motion = dir;  // a diagonal exactly at 45 degrees walks at one unit per second
        }
    }

    // In the air: a quarter of the control, and gravity twice (carried and direct).
    const hex::Vector3 g = hex::Physics::gravity(engine());
    const bool grounded = mover && mover->isGrounded();
    if (!grounded) {
        velocity.y += g.y * dt;
        motion.x *= inAirMultiplier;
        motion.z *= inAirMultiplier;
    }
    if (mover) {
        mover->move(dt * (motion + velocity + g));
        // Landed: no fall speed is carried into the next frame.
        if (mover->isGrounded()) velocity = hex::Vector3(0);
    }

    // The floor underfoot picks the step sounds.
    probeGround(steps);
}

void FPSControllerNEW::probeGround(Footsteps* steps) {
    auto* probe = checkGround.get();
    if (!probe) return;
    hex::RaycastHit hit;
    if (!hex::Physics::raycast(engine(), probe->transform().position(), hex::Vector3(0, -1, 0), 5.0f,
                               hex::kDefaultRaycastLayers, hit) ||
        !hit.object)
        return;
    if (steps) steps->standOn(hit.object->name());
}

HEX_REGISTER(FPSControllerNEW, Behaviour)

}  // namespace game
