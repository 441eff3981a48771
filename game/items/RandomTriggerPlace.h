#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Which of three trigger volumes is live this visit: one of three, drawn at level start; the other two are
/// switched off whatever the scene had them as.
class RandomTriggerPlace : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, trigger1);
    HEX_FIELD(hex::Ref<hex::SceneObject>, trigger2);
    HEX_FIELD(hex::Ref<hex::SceneObject>, trigger3);
    HEX_FIELD(int, number) = 0;  // 1..3

    void start() override;
};

}  // namespace game
