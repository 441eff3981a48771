/*
 * Answers each of two click operations with its own one-shot clip at this object's position.
 */
#include "game/atmosphere/MenuSounds.h"

#include "engine/core/Registration.h"
#include "game/support/SoundPlay.h"

namespace game {

void MenuSounds::buttonClick() { sound::atPosition(*this, clickSound); }
void MenuSounds::diffbuttonClick() { sound::atPosition(*this, diffclickSound); }

HEX_REGISTER(MenuSounds, Behaviour)

}  // namespace game
