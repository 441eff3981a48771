/*
 * Makes two separate draws at start, one for the keys and one for the pieces, and switches on the
 * objects of each.
 */
#include "game/items/RandomKeyPlace.h"

#include "engine/core/Registration.h"
#include "game/items/PlacementDraw.h"

namespace game {

void RandomKeyPlace::start() {
    using placement::setActive;
    number = placement::draw(*this, 3);
    if (number == 1) {
        setActive(keyPlace1, true);
        setActive(singlekeyPlace1_1, true);
        setActive(singlekeyPlace1_2, true);
    } else if (number == 2) {
        setActive(keyPlace2, true);
    } else {
        setActive(keyPlace3, true);
        setActive(singlekeyPlace3_1, true);
    }
    // Independent of the keys' draw, so 3 x 4 = 12 combinations can occur. It comes second in the
    // shared random sequence; swapping the draws would change what a given sequence produces.
    numberkeyPiece = placement::draw(*this, 4);
    if (numberkeyPiece == 1) {
        setActive(keyPiecesPlace1, true);
        setActive(keyPiecesPlace1_1, true);
    } else if (numberkeyPiece == 2) {
        setActive(keyPiecesPlace2, true);
    } else if (numberkeyPiece == 3) {
        setActive(keyPiecesPlace3, true);
        setActive(keyPiecesPlace3_1, true);
    } else {
        setActive(keyPiecesPlace4, true);
    }
}

HEX_REGISTER(RandomKeyPlace, Behaviour)

}  // namespace game
