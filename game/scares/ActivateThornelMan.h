#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Brings the second stalker in and makes it the ghost in play for the player's health. Every pass
/// does it again; the last of the ghost switches walked through wins.
class ActivateThornelMan : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, thornelMan);
    HEX_FIELD(hex::Ref<hex::SceneObject>, player);  // carries PlayerHealth

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
