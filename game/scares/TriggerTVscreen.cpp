/*
 * Runs a timed swap of two textures on `screen` as a routine started by a Player-tagged entry.
 */
#include "game/scares/TriggerTVscreen.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void TriggerTVscreen::onTriggerEnter(hex::Collider& other) {
    if (steps::enteredBy(other, tags("Player"))) startRoutine(flash());
}

hex::Routine TriggerTVscreen::flash() {
    steps::swapMainTexture(screen, Texture);
    steps::setActive(soundHolder, true);
    co_await wait(0.2f);
    steps::swapMainTexture(screen, Texture2);
    // This stays last: a routine ends with its trigger's object, so the second texture must
    // already be in place.
    steps::destroySelf(*this);
}

HEX_REGISTER(TriggerTVscreen, Behaviour)

}  // namespace game
