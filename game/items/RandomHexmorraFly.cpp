/*
 * Draws a number from 1 to 3 at start, lets oneOfThree switch the objects, and logs the result.
 */
#include "game/items/RandomHexmorraFly.h"

#include <string>

#include "engine/core/Registration.h"
#include "game/items/PlacementDraw.h"

namespace game {

void RandomHexmorraFly::start() {
    number = placement::draw(*this, 3);
    placement::oneOfThree(number, object1, object2, object3);
    log("RandomHexmorraFly " + std::to_string(number));
}

HEX_REGISTER(RandomHexmorraFly, Behaviour)

}  // namespace game
