/*
 * Hands each of the two ending clips to `sound::oneShot` for this component; neither call waits
 * for or affects the other.
 */
#include "game/atmosphere/soundEffectCam2.h"

#include "engine/core/Registration.h"
#include "game/support/SoundPlay.h"

namespace game {

void soundEffectCam2::tavlorFallSound() { sound::oneShot(*this, tavlorFalls); }
void soundEffectCam2::theEndSound() { sound::oneShot(*this, theEnd); }

HEX_REGISTER(soundEffectCam2, Behaviour)

}  // namespace game
