/*
 * Draws a number from 1 to 3 at start, hands the faces to oneOfThree and logs the result.
 */
#include "game/items/RandomFaceScare.h"

#include <string>

#include "engine/core/Registration.h"
#include "game/items/PlacementDraw.h"

namespace game {

void RandomFaceScare::start() {
    number = placement::draw(*this, 3);
    placement::oneOfThree(number, face1, face2, face3);
    log("RandomFaceScare " + std::to_string(number));
}

HEX_REGISTER(RandomFaceScare, Behaviour)

}  // namespace game
