#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "game/doors/MonsterAtDoor.h"

namespace game {

/// A wardrobe's two doors, battered as one. On its own trigger volume it tells the chaser it is at a
/// door; once the health is gone both doors give way to their broken halves, the close/open control
/// goes (the player inside can no longer shut anything), and 1.7 s later the monster is let go and the
/// object carrying this is removed. Switched off or removed before then, it lets go of the monster too.
class gardeDoorHealth : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Enemy"};
    static constexpr int kFullHealth = 90;
    static constexpr float kReleaseAfter = 1.7f;

    HEX_FIELD(hex::Asset<hex::AudioClip>, doorSmashLjud);
    HEX_FIELD(hex::Ref<hex::SceneObject>, door1);
    HEX_FIELD(hex::Ref<hex::SceneObject>, door2);
    HEX_FIELD(hex::Ref<hex::SceneObject>, brokenDoor1);
    HEX_FIELD(hex::Ref<hex::SceneObject>, brokenDoor2);
    HEX_FIELD(int, doorHealth) = kFullHealth;
    HEX_FIELD(bool, doorDead) = false;
    /// Carries the chaser's AIfollow.
    HEX_FIELD(hex::Ref<hex::SceneObject>, monster);
    /// The wardrobe's close/open control.
    HEX_FIELD(hex::Ref<hex::SceneObject>, closeGardeDoors);
    HEX_FIELD(hex::Ref<hex::SceneObject>, DoorStop1);
    HEX_FIELD(hex::Ref<hex::SceneObject>, DoorStop2);
    HEX_FIELD(hex::Ref<hex::SceneObject>, Trigger);

    void update() override;
    void onTriggerEnter(hex::Collider& other) override;
    void onTriggerExit(hex::Collider& other) override;
    void onDisable() override;

private:
    hex::Routine doorTimer();
    MonsterAtDoor atDoor_;
    bool releasing_ = false;  // the timer has yet to let the monster go
};

}  // namespace game
