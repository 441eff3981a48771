/*
 * Registers a behaviour that overrides no callback and holds no state.
 */
#include "game/scares/SetRotationHead.h"

#include "engine/core/Registration.h"

namespace game {

HEX_REGISTER(SetRotationHead, Behaviour)

}  // namespace game
