#include "game/session/BetweenScenesValues.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "game/session/KeepAcrossLoads.h"

namespace game {

void BetweenScenesValues::awake() { keepAcrossLoads(*this); }

void BetweenScenesValues::reflect(hex::TypeBuilder<BetweenScenesValues>&) {}

HEX_REGISTER(BetweenScenesValues, Behaviour)

}  // namespace game
