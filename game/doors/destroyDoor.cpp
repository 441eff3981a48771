/*
 * Destroys the `doorParent` object when called, or does nothing if that reference is empty.
 */
#include "game/doors/destroyDoor.h"

#include "engine/core/Registration.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace game {

void destroyDoor::doorTimer() {
    if (auto* parent = doorParent.get()) scene().destroy(*parent);
}

HEX_REGISTER(destroyDoor, Behaviour)

}  // namespace game
