/*
 * The player's entry starts a timed routine: sound and turn, a brief flash of the face, then the
 * removal of the figure.
 */
#include "game/scares/HexmorraStandScript.h"

#include "engine/core/Registration.h"
#include "game/atmosphere/PlaySounds.h"
#include "game/scares/TriggerSteps.h"
#include "game/support/ComponentOn.h"

namespace game {

void HexmorraStandScript::onTriggerEnter(hex::Collider& other) {
    if (steps::enteredBy(other, tags("Player"))) startRoutine(turn());
}

hex::Routine HexmorraStandScript::turn() {
    if (auto* bank = componentOn<PlaySounds>(soundHolder)) bank->hexmorraStand();
    steps::playClip(animationHolder, "turnaround");
    co_await wait(0.3f);
    steps::setActive(face, true);
    co_await wait(0.1f);
    // `face` is a reference of its own, so it is hidden here and not left to the destruction
    // below, 0.4 s after the start.
    steps::setActive(face, false);
    steps::destroy(animationHolder);
}

HEX_REGISTER(HexmorraStandScript, Behaviour)

}  // namespace game
