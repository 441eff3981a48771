#pragma once
#include "engine/core/Behaviour.h"

namespace game {

class NPCMovement;

/// Switches the ghost girl's stalking object off and sends her to her retreat at once. Every pass
/// does it again.
class HexmorraStopScript : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorraActive);
    HEX_FIELD(hex::Ref<NPCMovement>, hexmorraScript);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
