#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Copies another object's position (and, when asked, its forward direction) every frame.
class FollowTransform : public hex::Behaviour {
public:
    hex::Ref<hex::SceneObject> targetTransform;
    bool faceForward = false;

    void update() override;
    static void reflect(hex::TypeBuilder<FollowTransform>& t);
};

}  // namespace game
