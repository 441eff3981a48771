/*
 * The player's entry starts a routine that plays clip and sound at once and destroys the ghost
 * after a wait.
 */
#include "game/scares/GhostRunScript.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void GhostRunScript::onTriggerEnter(hex::Collider& other) {
    if (steps::enteredBy(other, tags("Player"))) startRoutine(run());
}

hex::Routine GhostRunScript::run() {
    steps::playClip(ghostObject, "GhostRun2");
    steps::playClipAt(*this, Ghostljud);
    // Counted separately in each run, from the entry that started it.
    co_await wait(5.0f);
    steps::destroy(ghostObject);
}

HEX_REGISTER(GhostRunScript, Behaviour)

}  // namespace game
