#pragma once
#include "engine/core/Behaviour.h"

namespace game {

class NPCMovement;

/// Marks the upper floor for the ghost girl: her teleport height is set to 2 on each pass. She places
/// herself by the floor under the point she picks, so the value is kept for whoever reads it.
class HexmorraUpperFloor : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};
    static constexpr float kTeleportHeight = 2.0f;

    HEX_FIELD(hex::Ref<NPCMovement>, hexmorraScript);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
