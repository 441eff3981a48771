#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// She stands with her back to the player and turns round ("turnaround" on `animationHolder`, the
/// bank's `hexmorraStand`); 0.3 s in, her `face` flashes for 0.1 s, and she is gone. Every entry plays
/// the sound again.
class HexmorraStandScript : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, animationHolder);
    HEX_FIELD(hex::Ref<hex::SceneObject>, soundHolder);
    HEX_FIELD(hex::Ref<hex::SceneObject>, face);

    void onTriggerEnter(hex::Collider& other) override;

private:
    hex::Routine turn();
};

}  // namespace game
