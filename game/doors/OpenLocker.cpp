/*
 * Goes through the frame's tap hits and answers each one on a "cabinet" door: the sound plays at
 * this object, the clip on the door that was hit. A door without an animation still gets the
 * sound.
 */
#include "game/doors/OpenLocker.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "game/support/SoundPlay.h"
#include "game/support/TapHits.h"

namespace game {

void OpenLocker::update() {
    for (const hex::RaycastHit& hit : tapHits(engine(), kTapLength, ~0u)) {
        if (!hit.object || !hit.object->compareTag(tags("cabinet"))) continue;
        sound::atPosition(*this, Cabinetljud);
        if (auto* anim = hit.object->getComponent<hex::Animation>()) anim->play("OpenDoorV");
    }
}

HEX_REGISTER(OpenLocker, Behaviour)

}  // namespace game
