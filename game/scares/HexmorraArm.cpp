/*
 * The player's entry starts a routine that plays the sound and clip, waits, then destroys the
 * animated object.
 */
#include "game/scares/HexmorraArm.h"

#include "engine/core/Registration.h"
#include "game/atmosphere/PlaySounds.h"
#include "game/scares/TriggerSteps.h"
#include "game/support/ComponentOn.h"

namespace game {

void HexmorraArm::onTriggerEnter(hex::Collider& other) {
    if (steps::enteredBy(other, tags("Player"))) startRoutine(appear());
}

hex::Routine HexmorraArm::appear() {
    // The same bank sound as HeadTavlaTrigger uses. Without a bank it is skipped and the arm still
    // shows.
    if (auto* bank = componentOn<PlaySounds>(soundHolder)) bank->headTavla();
    steps::playClip(animationHolder);
    co_await wait(1.0f);
    steps::destroy(animationHolder);
}

HEX_REGISTER(HexmorraArm, Behaviour)

}  // namespace game
