/*
 * Ties the player's presence in the wardrobe to three things: the control's visibility, the
 * chaser's hiding flag and the body's triggerAktiverad. Entry sets all three; exit clears them and
 * then opens doors the player had shut. Clearing triggerAktiverad lets gardeOpenClosed uncover the
 * flashlight on its next update.
 */
#include "game/hiding/gardeTriggerScript.h"

#include "engine/anim/Animation.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/hiding/ChaserFlag.h"
#include "game/hiding/gardeOpenClosed.h"
#include "game/hiding/klickGardeCloseButton.h"

namespace game {

namespace {
void setInside(hex::SceneObject* body, bool inside) {
    if (auto* doors = hex::componentOf<gardeOpenClosed>(body)) doors->triggerAktiverad = inside;
}
}  // namespace

void gardeTriggerScript::onTriggerEnter(hex::Collider& other) {
    if (!other.object().compareTag(tags("Player"))) return;
    if (auto* control = closeGardeDoors.get()) control->setActive(true);
    hiding::setPlayerHiding(monster, true);
    setInside(triggerHolder.get(), true);
}

void gardeTriggerScript::onTriggerExit(hex::Collider& other) {
    if (!other.object().compareTag(tags("Player"))) return;
    hex::SceneObject* control = closeGardeDoors.get();
    if (control) control->setActive(false);
    hiding::setPlayerHiding(monster, false);
    hex::SceneObject* body = triggerHolder.get();
    setInside(body, false);
    auto* button = hex::componentOf<klickGardeCloseButton>(control);
    // On this button gardeOpen being true means the doors are shut, so the clip plays only then;
    // clearing it makes the next press close them.
    if (button && button->gardeOpen) {
        if (auto* anim = body ? body->getComponent<hex::Animation>() : nullptr) anim->play(gardeOpenClosed::kOpenClip);
        button->gardeOpen = false;
    }
}

HEX_REGISTER(gardeTriggerScript, Behaviour)

}  // namespace game
