/*
 * Registers the empty CollectPapers behaviour, which has no logic of its own.
 */
#include "game/items/CollectPapers.h"

#include "engine/core/Registration.h"

namespace game {

HEX_REGISTER(CollectPapers, Behaviour)

}  // namespace game
