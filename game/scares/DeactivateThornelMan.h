#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Takes the second stalker out of play and parks it at its marker. Every pass does it again.
class DeactivateThornelMan : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, thornelMan);
    HEX_FIELD(hex::Ref<hex::SceneObject>, thornelManTeleportPos);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
