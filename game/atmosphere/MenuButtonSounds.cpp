/*
 * Plays a one-shot clip at this object's position for each click; no state is kept between clicks.
 */
#include "game/atmosphere/MenuButtonSounds.h"

#include "engine/core/Registration.h"
#include "game/support/SoundPlay.h"

namespace game {

void MenuButtonSounds::buttonClick() { sound::atPosition(*this, buttonLjud); }
void MenuButtonSounds::difficultyClick() { sound::atPosition(*this, difficultyLjud); }

HEX_REGISTER(MenuButtonSounds, Behaviour)

}  // namespace game
