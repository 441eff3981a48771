/*
 * Swaps the clip on the object's own audio source between two breathing loops. Two flags record
 * the current mode, so a repeated request returns before it touches the source.
 */
#include "game/antagonists/monsterBreathing.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Registration.h"

namespace game {

void monsterBreathing::start() {
    // Sets the clip without playing it and leaves both flags alone, so the first mode request
    // still gets through.
    if (auto* source = getComponent<hex::AudioSource>()) source->clip = walkBreath;
}

void monsterBreathing::Walking() {
    if (walking) return;
    if (auto* source = getComponent<hex::AudioSource>()) {
        source->clip = walkBreath;
        source->play();
    }
    walking = true;
    hunting = false;
}

void monsterBreathing::Hunting() {
    if (hunting) return;
    if (auto* source = getComponent<hex::AudioSource>()) {
        source->clip = huntBreath;
        source->play();
    }
    hunting = true;
    walking = false;
}

HEX_REGISTER(monsterBreathing, Behaviour)

}  // namespace game
