/*
 * Starts the falling clip on the shelf when the player enters, then destroys the trigger so the
 * fall is not replayed.
 */
#include "game/scares/TriggerBokhylla.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void TriggerBokhylla::onTriggerEnter(hex::Collider& other) {
    if (!steps::enteredBy(other, tags("Player"))) return;
    steps::playClip(bokhylla, "BokhyllaFalls");
    steps::destroySelf(*this);
}

HEX_REGISTER(TriggerBokhylla, Behaviour)

}  // namespace game
