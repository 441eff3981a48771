/*
 * Forwards entry, exit and disable to one MonsterAtDoor, which needs all three to keep the
 * chaser's flag right.
 */
#include "game/doors/breakDoorTrigger.h"

#include "engine/core/Registration.h"

namespace game {

void breakDoorTrigger::onTriggerEnter(hex::Collider& other) { atDoor_.enter(other, monster); }

void breakDoorTrigger::onTriggerExit(hex::Collider& other) { atDoor_.exit(other, monster); }

void breakDoorTrigger::onDisable() { atDoor_.release(monster); }

HEX_REGISTER(breakDoorTrigger, Behaviour)

}  // namespace game
