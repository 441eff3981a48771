/*
 * Starts a routine straight away that plays the sound, waits, gives the walk back, switches two
 * objects on and removes itself.
 */
#include "game/scares/HexmorraHead.h"

#include "engine/core/Registration.h"
#include "game/player/FPSControllerNEW.h"
#include "game/scares/TriggerSteps.h"
#include "game/support/ComponentOn.h"

namespace game {

void HexmorraHead::start() { startRoutine(hold()); }

hex::Routine HexmorraHead::hold() {
    steps::playClipAt(*this, headLjud);
    co_await wait(3.0f);
    // Nothing here takes the walk away; this is the half that gives it back.
    if (auto* walk = componentOn<FPSControllerNEW>(stopMovement)) walk->setEnabled(true);
    steps::setActive(touchArea, true);
    steps::setActive(hexmorra, true);
    steps::destroySelf(*this);
}

HEX_REGISTER(HexmorraHead, Behaviour)

}  // namespace game
