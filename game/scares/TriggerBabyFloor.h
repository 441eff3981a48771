#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A floor strewn with babies' heads: stepping in swaps the lying heads for ones that turn up at the
/// player, laughing (they go by themselves soon after), and takes a second trigger of the room away.
class TriggerBabyFloor : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, Heads2);
    HEX_FIELD(hex::Ref<hex::SceneObject>, Heads1);
    HEX_FIELD(hex::Ref<hex::SceneObject>, trigger2);
    HEX_FIELD(hex::Ref<hex::SceneObject>, soundEffectsHolder);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
