#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Lets the baby monster and the ghost girl loose, and tells the player's health that she is the ghost
/// in play now. Every pass does it again, so coming back this way brings them back.
class ActivateBabyAndHexmorra : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, baby);
    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorra);
    HEX_FIELD(hex::Ref<hex::SceneObject>, player);  // carries PlayerHealth

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
