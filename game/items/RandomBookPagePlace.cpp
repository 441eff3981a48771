/*
 * Draws one number at start and switches on the objects of that placement, leaving the others as
 * the scene has them.
 */
#include "game/items/RandomBookPagePlace.h"

#include "engine/core/Registration.h"
#include "game/items/PlacementDraw.h"

namespace game {

void RandomBookPagePlace::start() {
    using placement::setActive;
    number = placement::draw(*this, 4);
    if (number == 1) {
        setActive(bookPagePlace1, true);
        setActive(singlePagePlace1_1, true);
    } else if (number == 2) {
        setActive(bookPagePlace2, true);
    } else if (number == 3) {
        setActive(bookPagePlace3, true);
        setActive(singlePagePlace3_1, true);
    } else {
        // Only 4 can reach this branch; a larger draw count would need its own case.
        setActive(bookPagePlace4, true);
    }
}

HEX_REGISTER(RandomBookPagePlace, Behaviour)

}  // namespace game
