#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Where the diary's eight loose pages lie this visit: one of four placements, drawn at level start.
class RandomBookPagePlace : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, bookPagePlace1);
    HEX_FIELD(hex::Ref<hex::SceneObject>, bookPagePlace2);
    HEX_FIELD(hex::Ref<hex::SceneObject>, bookPagePlace3);
    HEX_FIELD(hex::Ref<hex::SceneObject>, bookPagePlace4);
    HEX_FIELD(hex::Ref<hex::SceneObject>, singlePagePlace1_1);
    HEX_FIELD(hex::Ref<hex::SceneObject>, singlePagePlace3_1);
    HEX_FIELD(int, number) = 0;  // 1..4

    void start() override;
};

}  // namespace game
