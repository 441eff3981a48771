/*
 * Shows the notice when a collider tagged "Gate" enters and hides it when one leaves; both
 * handlers apply the same tag test, so other colliders do not change it, and an unset notice is
 * skipped.
 */
#include "game/doors/GateIsClosedText.h"

#include "engine/core/Registration.h"
#include "engine/physics/Collider.h"

namespace game {

void GateIsClosedText::onTriggerEnter(hex::Collider& other) {
    if (!other.object().compareTag(tags("Gate"))) return;
    if (auto* text = gateIsLockedText.get()) text->setActive(true);
}

void GateIsClosedText::onTriggerExit(hex::Collider& other) {
    if (!other.object().compareTag(tags("Gate"))) return;
    if (auto* text = gateIsLockedText.get()) text->setActive(false);
}

HEX_REGISTER(GateIsClosedText, Behaviour)

}  // namespace game
