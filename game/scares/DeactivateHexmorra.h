#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Takes the ghost girl out of play and parks her at her marker. Every pass does it again.
class DeactivateHexmorra : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorra);
    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorraTeleportPos);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
