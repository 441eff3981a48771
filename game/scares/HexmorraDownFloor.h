#pragma once
#include "engine/core/Behaviour.h"

namespace game {

class NPCMovement;

/// Marks the ground floor for the ghost girl: her teleport height is set to -1 on each pass. She places
/// herself by the floor under the point she picks, so the value is kept for whoever reads it.
class HexmorraDownFloor : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};
    static constexpr float kTeleportHeight = -1.0f;

    HEX_FIELD(hex::Ref<NPCMovement>, hexmorraScript);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
