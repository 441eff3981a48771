#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Small hands that creep: when this starts, `animationHolder` fades into "BabyHands", slowed to 0.3.
class PlayHandAnimationSlower : public hex::Behaviour {
public:
    static constexpr float kHandSpeed = 0.3f;

    HEX_FIELD(hex::Ref<hex::SceneObject>, animationHolder);

    void start() override;
};

}  // namespace game
