/*
 * Plays its clip at this object on each call of `winSound`, keeping no state.
 */
#include "game/endings/YouWinSound.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void YouWinSound::winSound() { steps::playClipAt(*this, youWinLjud); }

HEX_REGISTER(YouWinSound, Behaviour)

}  // namespace game
