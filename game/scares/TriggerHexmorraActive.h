#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Lets the ghost girl in, wherever she last was. Every pass does it again.
class TriggerHexmorraActive : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorra);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
