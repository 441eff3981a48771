#include "game/antagonists/NPCMovement2.h"

#include "engine/core/Registration.h"

namespace game {

// The shut-up room upstairs.
hex::Vector3 NPCMovement2::retreatPoint() const { return {48.1f, 4.85f, 13.86844f}; }

HEX_REGISTER(NPCMovement2, NPCMovement)

}  // namespace game
