/*
 * Polls a health count that other code lowers, swaps the doors for their broken halves once it is
 * used up, and leaves a timer to release the monster and destroy the object.
 */
#include "game/hiding/gardeDoorHealth.h"

#include "engine/core/Registration.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/doors/DoorBreaking.h"
#include "game/support/SoundPlay.h"

namespace game {

void gardeDoorHealth::update() {
    if (doorHealth > 0 || doorDead) return;
    // Latched before anything else, so the doors break once although the health stays at or below
    // 0 on later frames.
    doorDead = true;
    for (auto* stop : {&DoorStop1, &DoorStop2, &Trigger}) doors::setActive(*stop, false);
    doors::hideWholeDoor(door1.get());
    doors::hideWholeDoor(door2.get());
    doors::setActive(brokenDoor1, true);
    doors::setActive(brokenDoor2, true);
    doors::setActive(closeGardeDoors, false);
    // Trigger may name this very object; then there is no timer to run, and onDisable let go already.
    if (isActiveAndEnabled()) startRoutine(doorTimer());
}

hex::Routine gardeDoorHealth::doorTimer() {
    // Raised before the wait: if the object is disabled during it, onDisable sees the flag and
    // lets the monster go itself.
    releasing_ = true;
    sound::atPosition(*this, doorSmashLjud);
    doors::setActive(closeGardeDoors, false);
    co_await wait(kReleaseAfter);
    releasing_ = false;
    doors::setBreakDoor(monster, false);
    scene().destroy(object());
}

void gardeDoorHealth::onTriggerEnter(hex::Collider& other) { atDoor_.enter(other, monster); }

void gardeDoorHealth::onTriggerExit(hex::Collider& other) { atDoor_.exit(other, monster); }

void gardeDoorHealth::onDisable() {
    atDoor_.release(monster);
    if (releasing_) doors::setBreakDoor(monster, false);
    releasing_ = false;
}

HEX_REGISTER(gardeDoorHealth, Behaviour)

}  // namespace game
