/*
 * Compares the entering body's tag with its own and writes to the log; no door state changes.
 */
#include "game/doors/DoorSmash.h"

#include "engine/core/Registration.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace game {

void DoorSmash::onTriggerEnter(hex::Collider& other) {
    if (other.object().compareTag(tags("doorSmash"))) log("Smash Door!!");
}

HEX_REGISTER(DoorSmash, Behaviour)

}  // namespace game
