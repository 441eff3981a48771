/*
 * Hands creak to sound::atPosition(), with this behaviour as the place it sounds from.
 */
#include "game/menus/FlightCues.h"

#include "engine/core/Registration.h"
#include "game/support/SoundPlay.h"

namespace game {

void FlightCues::creakBelow() { sound::atPosition(*this, creak); }

HEX_REGISTER(FlightCues, Behaviour)

}  // namespace game
