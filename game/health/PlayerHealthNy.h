#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A health count of its own that a monster's hand knocks down by 10 at each touch. Nothing reads it.
class PlayerHealthNy : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"monsterHand"};

    HEX_FIELD(float, PlayerHealth) = 100;

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
