#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// She walks across the room ahead ("HexmorraWalk" on `animationHolder`, the bank's `hexmorraWalk`);
/// 2 s later she is gone. Every entry plays the sound again.
class HexmorraWalk : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, animationHolder);
    HEX_FIELD(hex::Ref<hex::SceneObject>, soundHolder);

    void onTriggerEnter(hex::Collider& other) override;

private:
    hex::Routine appear();
};

}  // namespace game
