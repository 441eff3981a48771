#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Process-wide sensitivity used only by the immediate-mode options slider.
class SaveSensitivityData : public hex::Behaviour {
public:
    static inline float sliderValue = 0;

    void awake() override;
    static void reflect(hex::TypeBuilder<SaveSensitivityData>& t);
};

}  // namespace game
