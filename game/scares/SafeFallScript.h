#pragma once
#include "engine/core/Behaviour.h"

namespace game {

class NPCMovement;

/// A catch below the house: should the ghost girl herself drop into it, she is sent back to her
/// retreat. The player passing through changes nothing.
class SafeFallScript : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"hexmorra"};

    HEX_FIELD(hex::Ref<NPCMovement>, hexmorraScript);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
