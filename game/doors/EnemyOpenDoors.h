#pragma once
#include "engine/core/Behaviour.h"

namespace hex {
class NavMeshAgent;
}

namespace game {

/// A door that opens by itself for the monster: as its body walks in, the door plays "OpenDoor" and
/// the monster stands dead in the doorway until its chaser next sets a speed.
class EnemyOpenDoors : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Enemy"};
    static constexpr const char* kOpenClip = "OpenDoor";

    /// Carries the door's clip animation.
    HEX_FIELD(hex::Ref<hex::SceneObject>, doorAnimation);
    /// The monster, whose navigation agent is stopped.
    HEX_FIELD(hex::Ref<hex::SceneObject>, enemy);

    void onTriggerEnter(hex::Collider& other) override;

private:
    // Found on first use; reads empty if that agent goes.
    hex::Ref<hex::NavMeshAgent> navComponent;
};

}  // namespace game
