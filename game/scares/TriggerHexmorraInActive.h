#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Takes the ghost girl out of play where she stands. Every pass does it again.
class TriggerHexmorraInActive : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorra);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
