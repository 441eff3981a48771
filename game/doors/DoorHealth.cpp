/*
 * Polls the health each frame; the first time it is zero or less, the door is swapped for its
 * broken model and a routine finishes the removal.
 */
#include "game/doors/DoorHealth.h"

#include "engine/core/Registration.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/doors/DoorBreaking.h"
#include "game/support/SoundPlay.h"

namespace game {

void DoorHealth::update() {
    if (doorHealth > 0 || doorDead) return;
    // Health stays at or below zero, so without this the next frame would break the door again.
    doorDead = true;
    doors::setActive(DoorStop, false);
    doors::setActive(Trigger, false);
    doors::hideWholeDoor(door.get());
    doors::setActive(brokenDoor, true);
    startRoutine(doorTimer());
}

hex::Routine DoorHealth::doorTimer() {
    sound::atPosition(*this, doorSmashLjud);
    doors::setBreakDoor(monster, false);
    co_await wait(kRemoveAfter);
    scene().destroy(object());
}

HEX_REGISTER(DoorHealth, Behaviour)

}  // namespace game
