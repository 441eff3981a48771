/*
 * Draws a number from 1 to 3 at start, lets oneOfThree switch the triggers, and logs the result.
 */
#include "game/items/RandomTriggerPlace.h"

#include <string>

#include "engine/core/Registration.h"
#include "game/items/PlacementDraw.h"

namespace game {

void RandomTriggerPlace::start() {
    number = placement::draw(*this, 3);
    placement::oneOfThree(number, trigger1, trigger2, trigger3);
    log("RandomTriggerPlace " + std::to_string(number));
}

HEX_REGISTER(RandomTriggerPlace, Behaviour)

}  // namespace game
