/*
 * Leaves both button sounds to the shared `sound` helpers and keeps no state between a press and
 * an exit.
 */
#include "game/atmosphere/SoundHolder.h"

#include "engine/core/Registration.h"
#include "game/support/SoundPlay.h"

namespace game {

void SoundHolder::knappTryckning() { sound::ownSource(*this); }
void SoundHolder::knappexit() { sound::atPosition(*this, KnappExit); }

HEX_REGISTER(SoundHolder, Behaviour)

}  // namespace game
