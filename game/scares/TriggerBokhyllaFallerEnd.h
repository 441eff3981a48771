#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A second bookshelf topples when the player walks in ("BokhyllaFalls2" on `bokhyllaAnim`); once.
class TriggerBokhyllaFallerEnd : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, bokhyllaAnim);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
