/*
 * Draws one number at start and uses it for both the potions and the start key, so the two are
 * tied together: placement 2 brings startKey2 with it. The undrawn placements are not touched.
 */
#include "game/items/RandomPotionPlace.h"

#include "engine/core/Registration.h"
#include "game/items/PlacementDraw.h"

namespace game {

void RandomPotionPlace::start() {
    using placement::setActive;
    number = placement::draw(*this, 3);
    if (number == 1) {
        setActive(potionPlace1, true);
        setActive(singlepotionPlace1_1, true);
        setActive(startKey1, true);
    } else if (number == 2) {
        setActive(potionPlace2, true);
        setActive(singlepotionPlace2_1, true);
        setActive(startKey2, true);
    } else {
        setActive(potionPlace3, true);
        setActive(startKey3, true);
    }
}

HEX_REGISTER(RandomPotionPlace, Behaviour)

}  // namespace game
