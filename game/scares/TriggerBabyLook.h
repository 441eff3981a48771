#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Walking in wakes what waits under `triggerParent` (a baby that looks up at the player), once.
class TriggerBabyLook : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, triggerParent);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
