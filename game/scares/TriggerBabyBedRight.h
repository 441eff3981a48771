#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// One of the three triggers round the nursery cot: the baby leaps out over its foot and right side
/// ("Jumpright"), at whoever comes up there.
class TriggerBabyBedRight : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, babyInBed);
    HEX_FIELD(hex::Ref<hex::SceneObject>, soundHolder);
    HEX_FIELD(hex::Ref<hex::SceneObject>, triggerLeft);
    HEX_FIELD(hex::Ref<hex::SceneObject>, triggerForward);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
