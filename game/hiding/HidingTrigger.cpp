/*
 * Passes the player's entering and leaving of the trigger volume on to the chaser through
 * setPlayerHiding, true on entry and false on exit.
 */
#include "game/hiding/HidingTrigger.h"

#include "engine/core/Registration.h"
#include "engine/physics/Collider.h"
#include "game/hiding/ChaserFlag.h"

namespace game {

void HidingTrigger::onTriggerEnter(hex::Collider& other) {
    if (other.object().compareTag(tags("Player"))) hiding::setPlayerHiding(monster, true);
}

void HidingTrigger::onTriggerExit(hex::Collider& other) {
    if (other.object().compareTag(tags("Player"))) hiding::setPlayerHiding(monster, false);
}

HEX_REGISTER(HidingTrigger, Behaviour)

}  // namespace game
