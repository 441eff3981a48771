#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A painting flies off the wall when the player walks in ("TavlaFlyger" on `bokhyllaAnim`); once.
class TriggerTavlaFalls : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, bokhyllaAnim);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
