/*
 * Follows the same steps as TriggerBokhylla, with its own shelf and clip: play the fall, then
 * destroy the trigger.
 */
#include "game/scares/TriggerBokhyllaFallerEnd.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void TriggerBokhyllaFallerEnd::onTriggerEnter(hex::Collider& other) {
    if (!steps::enteredBy(other, tags("Player"))) return;
    steps::playClip(bokhyllaAnim, "BokhyllaFalls2");
    steps::destroySelf(*this);
}

HEX_REGISTER(TriggerBokhyllaFallerEnd, Behaviour)

}  // namespace game
