#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Carries the look sensitivity across scene loads while the game runs. (The file is named for what it
/// keeps: the class's name differs from SaveSensitivityData's only in case.)
class saveSensitivityData : public hex::Behaviour {
public:
    HEX_FIELD(float, sliderValue) = 0;

    void start() override;
    /// Stores the sensitivity under "SensSlideData", truncated toward zero.
    HEX_OP(void, SaveData)();
};

}  // namespace game
