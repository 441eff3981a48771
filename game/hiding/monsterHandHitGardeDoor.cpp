/*
 * Hands each trigger entry to the shared blow routine, with a pointer to the wardrobe's health
 * (null when none is found) and this volume's own last-blow time.
 */
#include "game/hiding/monsterHandHitGardeDoor.h"

#include "engine/core/Registration.h"
#include "game/doors/DoorBreaking.h"
#include "game/hiding/gardeDoorHealth.h"
#include "game/support/ComponentOn.h"

namespace game {

void monsterHandHitGardeDoor::onTriggerEnter(hex::Collider& other) {
    auto* health = componentOn<gardeDoorHealth>(doorHealthHolder);
    doors::landBlow(*this, other, tags("monsterHand"), health ? &health->doorHealth : nullptr, kBlow, doorSmashLjud, lastBlow_);
}

HEX_REGISTER(monsterHandHitGardeDoor, Behaviour)

}  // namespace game
