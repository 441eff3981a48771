/*
 * Reacts to the player alone: starts the door's clip, plays the slam at this trigger and then
 * removes the trigger.
 */
#include "game/doors/DoorCellarClosed.h"

#include "engine/anim/Animation.h"
#include "engine/core/Registration.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/support/SoundPlay.h"

namespace game {

void DoorCellarClosed::onTriggerEnter(hex::Collider& other) {
    if (!other.object().compareTag(tags("Player"))) return;
    if (auto* anim = hex::componentOf<hex::Animation>(animationHolder.get())) anim->play("DoorCloseCellar");
    sound::atPosition(*this, doorClosedLjud);
    // Makes the slam a one-time event; it comes last because the steps above still use this
    // component.
    scene().destroy(object());
}

HEX_REGISTER(DoorCellarClosed, Behaviour)

}  // namespace game
