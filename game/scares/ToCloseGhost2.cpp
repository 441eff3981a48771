/*
 * Registers a second empty marker, a separate type from ToCloseGhost.
 */
#include "game/scares/ToCloseGhost2.h"

#include "engine/core/Registration.h"

namespace game {

HEX_REGISTER(ToCloseGhost2, Behaviour)

}  // namespace game
