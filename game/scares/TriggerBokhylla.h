#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A bookshelf topples when the player walks in ("BokhyllaFalls" on `bokhylla`); once.
class TriggerBokhylla : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, bokhylla);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
