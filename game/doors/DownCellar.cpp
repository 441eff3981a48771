/*
 * Registers the behaviour with the engine and defines no methods here.
 */
#include "game/doors/DownCellar.h"

#include "engine/core/Registration.h"

namespace game {

HEX_REGISTER(DownCellar, Behaviour)

}  // namespace game
