/*
 * Switches both referenced objects off in any update that finds at least one touch; each reference
 * is tested separately, so one may be empty.
 */
#include "game/ads/PressNoThanksButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/input/Input.h"

namespace game {

void PressNoThanksButton::update() {
    for (int n = 0; n < engine().input().touchCount(); ++n) {
        if (auto* menu = oneMoreChanceMenu.get()) menu->setActive(false);
        if (auto* plate = keyPlate.get()) plate->setActive(false);
    }
}

HEX_REGISTER(PressNoThanksButton, Behaviour)

}  // namespace game
