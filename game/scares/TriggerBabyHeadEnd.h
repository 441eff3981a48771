#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Deep in the house: a baby's head shows ahead, it cries, and the player's legs go heavy for a few
/// seconds (forward walking at half speed); the intro camera is told the view should change.
class TriggerBabyHeadEnd : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};
    static constexpr float kSlowSpeed = 2;
    static constexpr float kNormalSpeed = 4;
    static constexpr float kSlowFor = 3;

    HEX_FIELD(hex::Ref<hex::SceneObject>, Player);
    HEX_FIELD(hex::Ref<hex::SceneObject>, soundHolder);
    HEX_FIELD(hex::Ref<hex::SceneObject>, babyHead);
    HEX_FIELD(hex::Ref<hex::SceneObject>, gameController);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
