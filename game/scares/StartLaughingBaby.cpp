/*
 * Plays a sound only when startLaugh() is called; no callback here starts it.
 */
#include "game/scares/StartLaughingBaby.h"

#include "engine/core/Registration.h"
#include "game/support/SoundPlay.h"

namespace game {

void StartLaughingBaby::startLaugh() { sound::ownSource(*this); }

HEX_REGISTER(StartLaughingBaby, Behaviour)

}  // namespace game
