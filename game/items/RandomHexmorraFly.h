#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Which of the three flights of the ghost is armed this visit: one of three, drawn at level start; the other two are
/// switched off whatever the scene had them as.
class RandomHexmorraFly : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, object1);
    HEX_FIELD(hex::Ref<hex::SceneObject>, object2);
    HEX_FIELD(hex::Ref<hex::SceneObject>, object3);
    HEX_FIELD(int, number) = 0;  // 1..3

    void start() override;
};

}  // namespace game
