#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// A room door's hit volume: each time the monster's hand swings into it, the door loses a blow's
/// worth of health and the blow is heard here, broken or not, for as long as the volume is there.
class MonsterHandHitDoor : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"monsterHandDoor"};
    static constexpr int kBlow = 18;

    HEX_FIELD(hex::Asset<hex::AudioClip>, doorSmashLjud);
    /// Carries the door's DoorHealth.
    HEX_FIELD(hex::Ref<hex::SceneObject>, doorHealthHolder);

    void onTriggerEnter(hex::Collider& other) override;

private:
    double lastBlow_ = -1e9;
};

}  // namespace game
