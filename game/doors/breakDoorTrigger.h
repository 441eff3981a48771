#pragma once
#include "engine/core/Behaviour.h"
#include "game/doors/MonsterAtDoor.h"

namespace game {

/// A door's trigger volume: while the monster's body is in it, its chaser knows it is at a door it
/// batters. Switched off or removed with the monster inside, it lets go of the flag as well.
class breakDoorTrigger : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Enemy"};

    /// Carries the chaser's AIfollow.
    HEX_FIELD(hex::Ref<hex::SceneObject>, monster);

    void onTriggerEnter(hex::Collider& other) override;
    void onTriggerExit(hex::Collider& other) override;
    void onDisable() override;

private:
    MonsterAtDoor atDoor_;
};

}  // namespace game
