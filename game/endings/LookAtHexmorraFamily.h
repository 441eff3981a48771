#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"

namespace game {

/// The overlays of the family's end: blood and bruise close in over the picture while the screen
/// sound swells (`ifEnd`), then the sound dies away (`ifEndfadeDown`).
class LookAtHexmorraFamily : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::Image>, staticRenderer);   // blood
    HEX_FIELD(hex::Ref<hex::Image>, staticRenderer2);  // bruise
    HEX_FIELD(float, health) = 100;
    HEX_FIELD(float, healthDecayRate) = 20;
    HEX_FIELD(float, speed) = 20;  // not used
    HEX_FIELD(hex::Ref<hex::SceneObject>, screenSoundHolder);  // carries PlayMusic
    HEX_FIELD(bool, ifEnd) = false;
    HEX_FIELD(bool, ifEndfadeDown) = false;

    void start() override;
    void update() override;
    HEX_OP(void, DecreaseHealth)();
    HEX_OP(void, IncreaseHealth)();

private:
    float healthDecayRateModifier_ = 0.2f;  // not used
    float decayModifier_ = 0;               // not used
    float startingHealth_ = 100;
};

}  // namespace game
