#pragma once
#include "engine/core/Behaviour.h"
#include "game/support/FlickerGate.h"

namespace hex {
class Light;
}

namespace game {

/// Sits on the flashlight's light and, about once a minute, makes it falter: a few quick drop-outs, a
/// slow fade with a stutter, or a nervous jitter. Every effect ends on the light's own intensity.
class FlashlightBasicFlicker : public hex::Behaviour {
public:
    HEX_FIELD(float, timer) = 0;     // since the last effect started
    HEX_FIELD(float, timerMax) = 60;  // until the next one; drawn after every effect
    HEX_FIELD(float, delayTimeBeforeEffect) = 60;
    HEX_FIELD(float, delayTimeOffset) = 20;
    HEX_FIELD(float, startIntensity) = 0;
    HEX_FIELD(float, currentIntensity) = 0;
    HEX_FIELD(int, effectsPlayed) = 0;  // read by the scripted runs

    void start() override;
    void update() override;
    HEX_OP(void, GenerateMaxTime)();

private:
    hex::Routine MildFlicker();
    hex::Routine FadeFlicker();
    hex::Routine RandomIntensity();
    /// One step of an effect: sets currentIntensity and writes it to the light, unless reduced flicker
    /// holds the change back; `untilLast` is how long before the effect's last write.
    void setIntensity(float value, double untilLast);

    FlickerGate gate_;
};

}  // namespace game
