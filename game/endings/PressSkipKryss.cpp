/*
 * Sets `skipToTheEnd` on the door and switches the button off, each step passed over when its
 * reference finds nothing.
 */
#include "game/endings/PressSkipKryss.h"

#include "engine/core/Registration.h"
#include "game/interaction/OpenDoor.h"
#include "game/support/ComponentOn.h"

namespace game {

void PressSkipKryss::clickSkip() {
    if (auto* door = componentOn<OpenDoor>(haveSkippedHolder)) door->skipToTheEnd = true;
    if (auto* cross = skipButton.get()) cross->setActive(false);
}

HEX_REGISTER(PressSkipKryss, Behaviour)

}  // namespace game
