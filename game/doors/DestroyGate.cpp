/*
 * Destroys the object that carries this component, and the component goes with it.
 */
#include "game/doors/DestroyGate.h"

#include "engine/core/Registration.h"
#include "engine/core/Scene.h"

namespace game {

void DestroyGate::destroyGate() { scene().destroy(object()); }

HEX_REGISTER(DestroyGate, Behaviour)

}  // namespace game
