/*
 * Registers the behaviour with the engine and defines no methods here.
 */
#include "game/doors/UpCellar.h"

#include "engine/core/Registration.h"

namespace game {

HEX_REGISTER(UpCellar, Behaviour)

}  // namespace game
