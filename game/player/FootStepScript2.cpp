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

void FootStepScript2::controllerTouched(const hex::SceneObject& ground) {
    const hex::Input& input = engine().input();
    const bool v = input.getAxis("Vertical") != 0;
    const bool h = input.getAxis("Horizontal") != 0;
    const std::string& tag = ground.tag();
    // Each rule fires only while the timer is free at that moment, in this order.
    auto ready = [&] { return AudioTimer == 0; };
    if (tag == "Island") {
        if (ready() && v) {
            IslandfootGrounded = true;
            play(FootStepGrass, 0.9f);
            WoodfootGrounded = ConcretefootGrounded = false;
        }
        if (ready() && h) play(FootStepGrass, 0.9f);
    }
    if (tag == "golv") {
        if (ready() && v) {
            WoodfootGrounded = true;
            play(FootStepWood, 0.8f);
            IslandfootGrounded = ConcretefootGrounded = false;
        }
        if (ready() && h) play(FootStepWood, 0.8f);
    }
    if (tag == "havsbotten") {
        if (ready() && v) play(SwimmingSound, 1.2f);
        if (ready() && h) play(SwimmingSound, 1.2f);
    }
    if (tag == "concrete") {
        if (ready() && v) {
            ConcretefootGrounded = true;
            play(FootStepConcrete, 0.9f);
            IslandfootGrounded = WoodfootGrounded = false;
        }
        if (ready() && h) play(FootStepConcrete, 0.9f);
    }
}

void FootStepScript2::reflect(hex::TypeBuilder<FootStepScript2>& t) {
    t.field("AudioTimer", &FootStepScript2::AudioTimer)
        .field("FootStepGrass", &FootStepScript2::FootStepGrass)
        .field("FootStepWood", &FootStepScript2::FootStepWood)
        .field("SwimmingSound", &FootStepScript2::SwimmingSound)
        .field("FootStepConcrete", &FootStepScript2::FootStepConcrete)
        .field("IslandfootGrounded", &FootStepScript2::IslandfootGrounded)
        .field("WoodfootGrounded", &FootStepScript2::WoodfootGrounded)
        .field("ConcretefootGrounded", &FootStepScript2::ConcretefootGrounded);
}

HEX_REGISTER(FootStepScript2, Behaviour)

}  // namespace game
