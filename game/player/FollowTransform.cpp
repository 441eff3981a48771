#include "game/player/FollowTransform.h"

#include "engine/core/Registration.h"

namespace game {

void FollowTransform::update() {
    auto* target = targetTransform.get();
    if (!target) return;
    transform().setPosition(target->transform().position());
    if (faceForward) transform().setRotation(hex::Quaternion::lookRotation(target->transform().forward()));
}

void FollowTransform::reflect(hex::TypeBuilder<FollowTransform>& t) {
    t.field("targetTransform", &FollowTransform::targetTransform).field("faceForward", &FollowTransform::faceForward);
}

HEX_REGISTER(FollowTransform, Behaviour)

}  // namespace game
