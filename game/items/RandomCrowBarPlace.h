#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Where the crowbar lies this visit: one of six places, drawn at level start.
class RandomCrowBarPlace : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, crowBarPlace1);
    HEX_FIELD(hex::Ref<hex::SceneObject>, crowBarPlace2);
    HEX_FIELD(hex::Ref<hex::SceneObject>, crowBarPlace3);
    HEX_FIELD(hex::Ref<hex::SceneObject>, crowBarPlace4);
    HEX_FIELD(hex::Ref<hex::SceneObject>, crowBarPlace5);
    HEX_FIELD(hex::Ref<hex::SceneObject>, crowBarPlace6);
    HEX_FIELD(int, number) = 0;  // 1..6

    void start() override;
};

}  // namespace game
