#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Carries the look sensitivity across scene loads while the game runs.
class saveSensitivityData : public hex::Behaviour {
public:
    HEX_FIELD(float, sliderValue) = 0;

    void start() override;
    /// Stores the sensitivity under "SensSlideData", truncated toward zero.
    HEX_OP(void, SaveData)();
};

}  // namespace game
