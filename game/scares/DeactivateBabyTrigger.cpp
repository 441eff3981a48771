/*
 * The player's entry ends the chase in two halves: first the baby is switched off and moved, then
 * the music changes over.
 */
#include "game/scares/DeactivateBabyTrigger.h"

#include "engine/core/Registration.h"
#include "game/atmosphere/MusicFade.h"
#include "game/atmosphere/PlayBackgroundSound.h"
#include "game/scares/TriggerSteps.h"
#include "game/support/ComponentOn.h"

namespace game {

void DeactivateBabyTrigger::onTriggerEnter(hex::Collider& other) {
    if (!steps::enteredBy(other, tags("Player"))) return;
    steps::setActive(baby, false);
    steps::moveTo(baby, babyTeleportPos);
    if (auto* chase = componentOn<PlayBackgroundSound>(followMusic)) chase->monsterFollowSoundStop();
    // Looked up apart from the chase sound, so a missing PlayBackgroundSound does not keep the
    // house music down.
    if (auto* music = componentOn<MusicFade>(musicHolder)) music->musicFadeUp();
}

HEX_REGISTER(DeactivateBabyTrigger, Behaviour)

}  // namespace game
