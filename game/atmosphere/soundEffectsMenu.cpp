/*
 * Hands the click clip to `sound::oneShot` on each call, with no state kept between clicks.
 */
#include "game/atmosphere/soundEffectsMenu.h"

#include "engine/core/Registration.h"
#include "game/support/SoundPlay.h"

namespace game {

void soundEffectsMenu::buttonClick() { sound::oneShot(*this, knappLjud); }

HEX_REGISTER(soundEffectsMenu, Behaviour)

}  // namespace game
