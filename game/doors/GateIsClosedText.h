#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A volume carried with the player: while a gate ("Gate") is inside it, the notice that the gate is
/// locked shows.
class GateIsClosedText : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Gate"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, gateIsLockedText);

    void onTriggerEnter(hex::Collider& other) override;
    void onTriggerExit(hex::Collider& other) override;
};

}  // namespace game
