/*
 * Registers an empty marker behaviour, with no callbacks and no state.
 */
#include "game/scares/ToCloseGhost.h"

#include "engine/core/Registration.h"

namespace game {

HEX_REGISTER(ToCloseGhost, Behaviour)

}  // namespace game
