/*
 * One call turns this object towards `target` and plays a sound at the target's place;
 * HexmorraMomAttack makes that call during its lunge.
 */
#include "game/scares/SeeHexmorraMom.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace game {

void SeeHexmorraMom::faceGhost() {
    hex::SceneObject* t = target.get();
    if (!t) return;
    const hex::Vector3 to = t->transform().position() - transform().position();
    // This is a squared length, so 1e-8 means 0.0001 units apart. Any closer there is no direction
    // to look along; the turn is skipped and the sound still plays.
    if (glm::dot(to, to) > 1e-8f) {
        const hex::Quaternion look = hex::Quaternion::lookRotation(to);
        // The share of the turn is capped at 1 so a long frame cannot overshoot: a speed of 4 over
        // 0.5 s gives 2, held to 1.
        transform().setRotation(hex::Quaternion::slerp(transform().rotation(), look, std::min(1.0f, time().deltaTime * speed)));
    }
    if (hexmorraMomPopUp) hex::AudioSource::playClipAtPoint(engine(), hexmorraMomPopUp, t->transform().position());
}

HEX_REGISTER(SeeHexmorraMom, Behaviour)

}  // namespace game
