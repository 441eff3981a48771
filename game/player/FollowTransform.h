#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Copies another object's position (and, when asked, its forward direction) every frame.
class FollowTransform : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, targetTransform);
    HEX_FIELD(bool, faceForward) = false;

    void update() override;
};

}  // namespace game
