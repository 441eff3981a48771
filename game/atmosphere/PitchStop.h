#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Keeps the head between 40 degrees up and 30 degrees down. Runs after the look control in the same
/// frame, so the clamped view is the one drawn.
class PitchStop : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, playerHead);
    HEX_FIELD(hex::Ref<hex::SceneObject>, player);
    HEX_FIELD(float, y) = 0;  // the body's yaw
    HEX_FIELD(float, z) = 0;  // the body's roll
    HEX_FIELD(float, PitchMax) = 300;
    HEX_FIELD(float, PitchMin) = 10;
    HEX_FIELD(float, Pitch) = 10;

    void start() override;
    void lateUpdate() override;

private:
    void readBody();
};

}  // namespace game
