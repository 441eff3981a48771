/*
 * A Player-tagged entry switches on `hexmorra` and `baby` independently, so an empty reference to
 * one still lets the other loose.
 */
#include "game/scares/TriggerStartMonsters.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void TriggerStartMonsters::onTriggerEnter(hex::Collider& other) {
    if (!steps::enteredBy(other, tags("Player"))) return;
    steps::setActive(hexmorra, true);
    steps::setActive(baby, true);
    steps::destroySelf(*this);
}

HEX_REGISTER(TriggerStartMonsters, Behaviour)

}  // namespace game
