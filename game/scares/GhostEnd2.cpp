/*
 * Registers a GhostEnd whose inherited start() picks up the overridden endClip().
 */
#include "game/scares/GhostEnd2.h"

#include "engine/core/Registration.h"

namespace game {

HEX_REGISTER(GhostEnd2, GhostEnd)

}  // namespace game
