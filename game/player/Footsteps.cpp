/*
 * Links the head-bob animation to step sounds through a set of surface flags. standOn chooses
 * which flag is set, and step later reads the flags to pick a random take for the surface.
 * isWalking gates walk: step raises it and stopwalk leaves it as it is, so the clip can be started
 * again after a stop.
 */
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

namespace {

/// The floors a step can sound on: the floor object's name, the flag saying the player is on it, and
/// its takes. The first flag set wins a footfall.
struct Surface {
    const char* floorName;
    bool Footsteps::*on;
    std::vector<hex::Asset<hex::AudioClip>> Footsteps::*takes;
};
const Surface kSurfaces[] = {
    {"Concrete", &Footsteps::concreteWalk, &Footsteps::footstepConcrete},
    {"Wood", &Footsteps::woodWalk, &Footsteps::footstepWood},
    {"Sand", &Footsteps::sandWalk, &Footsteps::footstepSand},
};

}  // namespace

bool Footsteps::standOn(const std::string& floorName) {
    const Surface* found = nullptr;
    for (const Surface& s : kSurfaces)
        if (floorName == s.floorName) found = &s;
    if (!found) return false;
    // The flags are written only after a match is found, so an unknown floor keeps the last
    // surface. Comparing addresses sets exactly one flag: "Wood" gives concrete false, wood true,
    // sand false.
    for (const Surface& s : kSurfaces) this->*s.on = &s == found;
    return true;
}

void Footsteps::step() {
    isWalking = true;
    for (const Surface& s : kSurfaces) {
        if (!(this->*s.on)) continue;
        const auto& set = this->*s.takes;
        // A flagged surface with no takes ends the footfall silently instead of falling through to
        // the next row.
        if (set.empty()) return;
        const auto& clip = set[static_cast<size_t>(engine().random().range(0, static_cast<int>(set.size())))];
        if (auto* source = getComponent<hex::AudioSource>()) source->playOneShot(clip.ptr, 1.0f);
        return;
    }
}

HEX_REGISTER(Footsteps, Behaviour)

}  // namespace game
