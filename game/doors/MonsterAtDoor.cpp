/*
 * Turns the monster's entry and exit into the chaser's `breakDoor` flag, with `holding_` recording
 * that this volume set it.
 */
#include "game/doors/MonsterAtDoor.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/doors/DoorBreaking.h"

namespace game {

using doors::setBreakDoor;

void MonsterAtDoor::enter(const hex::Collider& other, const hex::Ref<hex::SceneObject>& monster) {
    if (!other.object().compareTag(kBody)) return;
    setBreakDoor(monster, true);
    holding_ = true;
}

void MonsterAtDoor::exit(const hex::Collider& other, const hex::Ref<hex::SceneObject>& monster) {
    if (!other.object().compareTag(kBody)) return;
    setBreakDoor(monster, false);
    holding_ = false;
}

void MonsterAtDoor::release(const hex::Ref<hex::SceneObject>& monster) {
    // Without the check, an empty volume going away would clear a flag set by another door's
    // volume.
    if (holding_) setBreakDoor(monster, false);
    holding_ = false;
}

}  // namespace game
