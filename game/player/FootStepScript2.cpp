#include "game/player/FootStepScript2.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"

namespace game {

void FootStepScript2::play(const hex::Asset<hex::AudioClip>& clip, float timer) {
    if (auto* source = getComponent<hex::AudioSource>()) {
        source->clip = clip;
        source->play();
    }
    AudioTimer = timer;
}

void FootStepScript2::update() {
    if (engine().input().getKeyDown("Space")) {
        if (auto* source = getComponent<hex::AudioSource>()) source->pause();
        AudioTimer = 0;
    } else if (AudioTimer > 0) {
        AudioTimer -= time().deltaTime;
        if (AudioTimer < 0) AudioTimer = 0;
    }
    // The mover's contact with the ground, found under its feet.
    auto* mover = getComponent<hex::CharacterMover>();
    if (!mover || !(mover->collisionFlags() & hex::kCollisionBelow)) return;
    hex::RaycastHit hit;
    const hex::Vector3 origin = transform().position() + hex::Vector3(0, 0.1f, 0);
    if (hex::Physics::raycast(engine(), origin, hex::Vector3(0, -1, 0), mover->height, hex::kDefaultRaycastLayers, hit) &&
        hit.object)
        controllerTouched(*hit.object);
}

namespace {

/// The grounds by tag: the clip a step plays, how long it holds the next one back, and the flag a
/// forward or backward step on it sets (clearing the others; swimming sets none).
struct Ground {
    std::string_view tag;
    hex::Asset<hex::AudioClip> FootStepScript2::*clip;
    float timer;
    bool FootStepScript2::*grounded;
};
const Ground kGrounds[] = {
    {FootStepScript2::tags("Island"), &FootStepScript2::FootStepGrass, 0.9f, &FootStepScript2::IslandfootGrounded},
    {FootStepScript2::tags("golv"), &FootStepScript2::FootStepWood, 0.8f, &FootStepScript2::WoodfootGrounded},
    {FootStepScript2::tags("havsbotten"), &FootStepScript2::SwimmingSound, 1.2f, nullptr},
    {FootStepScript2::tags("concrete"), &FootStepScript2::FootStepConcrete, 0.9f, &FootStepScript2::ConcretefootGrounded},
};

}  // namespace

void FootStepScript2::controllerTouched(const hex::SceneObject& ground) {
    const hex::Input& input = engine().input();
    const bool v = input.getAxis("Vertical") != 0;
    const bool h = input.getAxis("Horizontal") != 0;
    const std::string& tag = ground.tag();
    for (const Ground& g : kGrounds) {
        if (tag != g.tag) continue;
        // Forward and sideways are separate rules, each firing only while the timer is free.
        if (AudioTimer == 0 && v) {
            if (g.grounded)
                for (const Ground& other : kGrounds)
                    if (other.grounded) this->*other.grounded = other.grounded == g.grounded;
            play(this->*g.clip, g.timer);
        }
        if (AudioTimer == 0 && h) play(this->*g.clip, g.timer);
    }
}

HEX_REGISTER(FootStepScript2, Behaviour)

}  // namespace game
