/*
 * Any update with a touch count above zero switches the referenced object off, provided the
 * reference still leads to one.
 */
#include "game/ads/PressOkNetworkProblemButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/input/Input.h"

namespace game {

void PressOkNetworkProblemButton::update() {
    for (int n = 0; n < engine().input().touchCount(); ++n)
        if (auto* menu = networkProblemMenu.get()) menu->setActive(false);
}

HEX_REGISTER(PressOkNetworkProblemButton, Behaviour)

}  // namespace game
