/*
 * Draws a number at start, switches on the matching place and logs the draw, leaving the other
 * five untouched.
 */
#include "game/items/RandomCrowBarPlace.h"

#include <string>

#include "engine/core/Registration.h"
#include "game/items/PlacementDraw.h"

namespace game {

void RandomCrowBarPlace::start() {
    number = placement::draw(*this, 6);
    // Listed in number order, so a draw of 6 picks index 5.
    const hex::Ref<hex::SceneObject>* places[] = {&crowBarPlace1, &crowBarPlace2, &crowBarPlace3,
                                                  &crowBarPlace4, &crowBarPlace5, &crowBarPlace6};
    placement::setActive(*places[number - 1], true);
    log("RandomCrowBarPlace " + std::to_string(number));
}

HEX_REGISTER(RandomCrowBarPlace, Behaviour)

}  // namespace game
