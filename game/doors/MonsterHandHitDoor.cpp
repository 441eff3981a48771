/*
 * Hands each entry to `landBlow` along with this volume's own blow time.
 */
#include "game/doors/MonsterHandHitDoor.h"

#include "engine/core/Registration.h"
#include "game/doors/DoorBreaking.h"
#include "game/doors/DoorHealth.h"
#include "game/support/ComponentOn.h"

namespace game {

void MonsterHandHitDoor::onTriggerEnter(hex::Collider& other) {
    auto* health = componentOn<DoorHealth>(doorHealthHolder);
    // Without a DoorHealth the smash still sounds; at 18 a blow, a full 90 lasts five blows.
    doors::landBlow(*this, other, tags("monsterHandDoor"), health ? &health->doorHealth : nullptr, kBlow,
                    doorSmashLjud, lastBlow_);
}

HEX_REGISTER(MonsterHandHitDoor, Behaviour)

}  // namespace game
