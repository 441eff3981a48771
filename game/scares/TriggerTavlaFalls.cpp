/*
 * A Player-tagged entry asks for the clip and then destroys the trigger, even when `bokhyllaAnim`
 * has no animation to play.
 */
#include "game/scares/TriggerTavlaFalls.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void TriggerTavlaFalls::onTriggerEnter(hex::Collider& other) {
    if (!steps::enteredBy(other, tags("Player"))) return;
    steps::playClip(bokhyllaAnim, "TavlaFlyger");
    steps::destroySelf(*this);
}

HEX_REGISTER(TriggerTavlaFalls, Behaviour)

}  // namespace game
