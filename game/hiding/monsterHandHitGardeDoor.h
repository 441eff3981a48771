#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// A wardrobe's hit volume: each time the monster's hand swings into it, the doors lose a blow's worth
/// of health and the blow is heard here, broken or not, for as long as the volume is there.
class monsterHandHitGardeDoor : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"monsterHand"};
    static constexpr int kBlow = 15;

    HEX_FIELD(hex::Asset<hex::AudioClip>, doorSmashLjud);
    /// Carries the wardrobe's gardeDoorHealth.
    HEX_FIELD(hex::Ref<hex::SceneObject>, doorHealthHolder);

    void onTriggerEnter(hex::Collider& other) override;

private:
    double lastBlow_ = -1e9;
};

}  // namespace game
