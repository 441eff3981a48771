/*
 * Changes door, bed and portrait in one go when the player enters, then destroys the trigger.
 */
#include "game/scares/TriggerHead.h"

#include "engine/core/Registration.h"
#include "engine/core/SceneObject.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void TriggerHead::onTriggerEnter(hex::Collider& other) {
    if (!steps::enteredBy(other, tags("Player"))) return;
    steps::playClip(animationHolder, "DoorClosed");
    steps::playClipAt(*this, doorClosedLjud);
    // The new tag takes the place of the door's old one, so code comparing against the old tag
    // stops matching.
    if (hex::SceneObject* d = door.get()) d->setTag(std::string(tags("selfClosedDoor")));
    steps::setActive(momBed, true);
    steps::swapMainTexture(ravellaFace, Texture);
    steps::destroySelf(*this);
}

HEX_REGISTER(TriggerHead, Behaviour)

}  // namespace game
