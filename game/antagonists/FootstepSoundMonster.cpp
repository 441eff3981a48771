/*
 * Turns calls from the animation into one randomly picked footstep sound, or into a bite request
 * that AIfollow accepts or drops by distance.
 */
#include "game/antagonists/FootstepSoundMonster.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "game/antagonists/AIfollow.h"
#include "game/support/ComponentOn.h"

namespace game {

void FootstepSoundMonster::step() {
    isWalking = true;
    if (!sandWalk || footstepSand.empty()) return;
    // The upper bound has to be exclusive: three clips allow 0 to 2.
    const int pick = engine().random().range(0, static_cast<int>(footstepSand.size()));
    if (auto* source = getComponent<hex::AudioSource>()) source->playOneShot(footstepSand[static_cast<size_t>(pick)]);
}

void FootstepSoundMonster::attackHit() {
    if (auto* chaser = componentOn<AIfollow>(baby)) chaser->givePlayerDamag();
}

HEX_REGISTER(FootstepSoundMonster, Behaviour)

}  // namespace game
