#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A plain hiding place: while the player's body is inside this trigger volume, the chaser on
/// `monster` knows the player is hidden. Any other body (the monster's own) changes nothing.
class HidingTrigger : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, monster);

    void onTriggerEnter(hex::Collider& other) override;
    void onTriggerExit(hex::Collider& other) override;
};

}  // namespace game
