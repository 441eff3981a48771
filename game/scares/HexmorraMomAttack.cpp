/*
 * Sets the mother's clip speed at start; the player's first entry then switches her on, turns the
 * view and, after a wait, removes the volume.
 */
#include "game/scares/HexmorraMomAttack.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Registration.h"
#include "game/scares/SeeHexmorraMom.h"
#include "game/scares/TriggerSteps.h"
#include "game/support/ComponentOn.h"

namespace game {

void HexmorraMomAttack::start() {
    // Done ahead of the lunge, so the pace is set before she is switched on there. At 1.1, the 1.3
    // s of the lunge cover 1.43 s of the clip.
    if (auto* anim = componentOn<hex::Animation>(hexmorraMom))
        if (auto* s = anim->state("Take 001")) s->speed = 1.1f;
}

void HexmorraMomAttack::onTriggerEnter(hex::Collider& other) {
    if (lunging_ || !steps::enteredBy(other, tags("Player"))) return;
    lunging_ = true;
    startRoutine(lunge());
}

hex::Routine HexmorraMomAttack::lunge() {
    steps::setActive(hexmorraMom, true);
    if (auto* see = componentOn<SeeHexmorraMom>(playerScript)) see->faceGhost();
    co_await wait(1.3f);
    steps::destroySelf(*this);
}

HEX_REGISTER(HexmorraMomAttack, Behaviour)

}  // namespace game
