#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Takes another trigger away before the player can reach it, so a scare that belongs to one way
/// through the house never fires on the way back.
class TriggerDestroyer : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, trigger);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
