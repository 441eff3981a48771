#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The sitting man `ghostMan` is there when the player comes in; once.
class TriggerGhostManSit : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, ghostMan);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
