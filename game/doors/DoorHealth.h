#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// A room door the monster can batter down. Its hit volume counts the blows; once the health is gone
/// the whole door gives way to its broken model, the doorway opens to routes (the stop and the
/// trigger go), the smash sounds, the monster is let go at once, and two seconds later the object
/// carrying this is removed.
class DoorHealth : public hex::Behaviour {
public:
    static constexpr int kFullHealth = 90;
    static constexpr float kRemoveAfter = 2.0f;

    HEX_FIELD(hex::Asset<hex::AudioClip>, doorSmashLjud);
    /// The whole door: its renderer and collider are switched off when it breaks.
    HEX_FIELD(hex::Ref<hex::SceneObject>, door);
    /// Inactive until the door breaks.
    HEX_FIELD(hex::Ref<hex::SceneObject>, brokenDoor);
    HEX_FIELD(int, doorHealth) = kFullHealth;
    HEX_FIELD(bool, doorDead) = false;
    /// Carries the chaser that is let go when the door breaks.
    HEX_FIELD(hex::Ref<hex::SceneObject>, monster);
    /// The blocker in the doorway, gone with the door.
    HEX_FIELD(hex::Ref<hex::SceneObject>, DoorStop);
    /// The door's trigger volume, gone with the door.
    HEX_FIELD(hex::Ref<hex::SceneObject>, Trigger);

    void update() override;

private:
    hex::Routine doorTimer();
};

}  // namespace game
