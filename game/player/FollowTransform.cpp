/*
 * Snaps this object onto its target with no offset or smoothing, and leaves it where it stands
 * while the target reference is empty.
 */
#include "game/player/FollowTransform.h"

#include "engine/core/Registration.h"

namespace game {

void FollowTransform::update() {
    auto* target = targetTransform.get();
    if (!target) return;
    transform().setPosition(target->transform().position());
    if (faceForward) transform().setRotation(hex::Quaternion::lookRotation(target->transform().forward()));
}

HEX_REGISTER(FollowTransform, Behaviour)

}  // namespace game
