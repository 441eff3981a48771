#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Where the syringes lie this visit, and with them the first key: one of three placements, drawn at
/// level start.
class RandomPotionPlace : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, potionPlace1);
    HEX_FIELD(hex::Ref<hex::SceneObject>, potionPlace2);
    HEX_FIELD(hex::Ref<hex::SceneObject>, potionPlace3);
    HEX_FIELD(hex::Ref<hex::SceneObject>, singlepotionPlace1_1);
    HEX_FIELD(hex::Ref<hex::SceneObject>, singlepotionPlace2_1);
    HEX_FIELD(hex::Ref<hex::SceneObject>, startKey1);
    HEX_FIELD(hex::Ref<hex::SceneObject>, startKey2);
    HEX_FIELD(hex::Ref<hex::SceneObject>, startKey3);
    HEX_FIELD(int, number) = 0;  // 1..3

    void start() override;
};

}  // namespace game
