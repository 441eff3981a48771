#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A volume on the stairs: the player going down sets the ghost's teleport height (`teleportPositionY`
/// of the NPCMovement on `ghostGirl`) to -6.0f.
class GoDownStairs : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};
    static constexpr float kTeleportHeight = -6.0f;

    HEX_FIELD(hex::Ref<hex::SceneObject>, ghostGirl);
    HEX_FIELD(hex::Ref<hex::SceneObject>, mapHolder);  // not used

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
