#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Once: dust and grit come down from the ceiling as the player walks under it; the trigger goes.
class TriggerActivateDust : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, dustParticles);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
