#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// Her arm reaches round a doorway (the default clip of `animationHolder`, the bank's `headTavla`);
/// 1 s later she is gone. Every entry plays the sound again.
class HexmorraArm : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, animationHolder);
    HEX_FIELD(hex::Ref<hex::SceneObject>, soundHolder);

    void onTriggerEnter(hex::Collider& other) override;

private:
    hex::Routine appear();
};

}  // namespace game
