#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Walking in switches on `soundHolder`, whose sound plays as it wakes: a child laughing somewhere near.
class TriggerBabyLaugh : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, soundHolder);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
