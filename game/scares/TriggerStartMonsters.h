#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The first time the player comes this way the ghost girl and the baby monster are let loose; the
/// trigger goes with it.
class TriggerStartMonsters : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorra);
    HEX_FIELD(hex::Ref<hex::SceneObject>, baby);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
