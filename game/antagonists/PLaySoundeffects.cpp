/*
 * Answers a roar request by handing this component and its clip to sound::atPosition.
 */
#include "game/antagonists/PLaySoundeffects.h"

#include "engine/core/Registration.h"
#include "game/support/SoundPlay.h"

namespace game {

void PLaySoundeffects::playRoar() { sound::atPosition(*this, monsterRoarLjud); }

HEX_REGISTER(PLaySoundeffects, Behaviour)

}  // namespace game
