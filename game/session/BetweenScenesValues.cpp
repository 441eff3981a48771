#include "game/session/BetweenScenesValues.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"

namespace game {

void BetweenScenesValues::awake() { engine().scenes().keep(object()); }

void BetweenScenesValues::reflect(hex::TypeBuilder<BetweenScenesValues>&) {}

HEX_REGISTER(BetweenScenesValues, Behaviour)

}  // namespace game
