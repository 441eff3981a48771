#include "game/player/Footsteps.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"

namespace game {

void Footsteps::walk() {
    if (!isWalking) return;
    if (auto* holder = headBob.get())
        if (auto* anim = holder->getComponent<hex::Animation>()) anim->play(kHeadBobClip);
}

void Footsteps::stopwalk() {
    if (auto* source = getComponent<hex::AudioSource>()) source->stop();
    if (auto* holder = headBob.get())
        if (auto* anim = holder->getComponent<hex::Animation>()) anim->stop(kHeadBobClip);
}

void Footsteps::step() {
    isWalking = true;
    const std::vector<hex::Asset<hex::AudioClip>>* set = nullptr;
    if (concreteWalk)
        set = &footstepConcrete;
    else if (woodWalk)
        set = &footstepWood;
    else if (sandWalk)
        set = &footstepSand;
    if (!set || set->empty()) return;
    const auto& clip = (*set)[static_cast<size_t>(engine().random().range(0, static_cast<int>(set->size())))];
    if (auto* source = getComponent<hex::AudioSource>()) source->playOneShot(clip.ptr, 1.0f);
}

void Footsteps::reflect(hex::TypeBuilder<Footsteps>& t) {
    t.field("footstepSand", &Footsteps::footstepSand)
        .field("footstepWood", &Footsteps::footstepWood)
        .field("footstepConcrete", &Footsteps::footstepConcrete)
        .field("walkAudioSpeed", &Footsteps::walkAudioSpeed)
        .field("isWalking", &Footsteps::isWalking)
        .field("sandWalk", &Footsteps::sandWalk)
        .field("woodWalk", &Footsteps::woodWalk)
        .field("concreteWalk", &Footsteps::concreteWalk)
        .field("headBob", &Footsteps::headBob)
        .op("walk", &Footsteps::walk)
        .op("stopwalk", &Footsteps::stopwalk)
        .op("step", &Footsteps::step);
}

HEX_REGISTER(Footsteps, Behaviour)

}  // namespace game
