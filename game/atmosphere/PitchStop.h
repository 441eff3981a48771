#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Keeps the head between 40 degrees up and 30 degrees down. Runs after the look control in the same
/// frame, so the clamped view is the one drawn.
class PitchStop : public hex::Behaviour {
public:
    hex::Ref<hex::SceneObject> playerHead;
    hex::Ref<hex::SceneObject> player;
    float y = 0;  // the body's yaw
    float z = 0;  // the body's roll
    float PitchMax = 300;
    float PitchMin = 10;
    float Pitch = 10;

    void start() override;
    void lateUpdate() override;
    static void reflect(hex::TypeBuilder<PitchStop>& t);

private:
    void readBody();
};

}  // namespace game
