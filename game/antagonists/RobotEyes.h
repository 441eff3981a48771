#pragma once
#include "engine/core/Behaviour.h"

namespace hex {
class Light;
}

namespace game {

/// The baby monster's eye: a ray straight ahead that tells its chaser when it falls on the player.
/// Its glow smoulders while the monster patrols and flares once it has the player, so a player learns
/// what the two beads brightening in the dark mean.
class RobotEyes : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};
    static constexpr float kSightRayLength = 20;

    HEX_FIELD(hex::Ref<hex::SceneObject>, seePlayerAlarm);  // carries the AIfollow to alert
    HEX_FIELD(bool, robotIsDead) = false;
    HEX_FIELD(hex::Ref<hex::Light>, glow);
    HEX_FIELD(float, calmGlow) = 0.35f;   // intensity while patrolling
    HEX_FIELD(float, huntGlow) = 1.6f;    // while it has the player in sight
    HEX_FIELD(float, glowChange) = 6;     // intensity a second, so the flare is quick but not a blink

    void update() override;
};

}  // namespace game
