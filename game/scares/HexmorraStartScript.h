#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Switches the ghost girl's stalking object on, then her visible figure. Every pass does it again.
class HexmorraStartScript : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorraVisible);
    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorraActive);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
