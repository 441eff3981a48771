#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// At the foot of the cellar stairs: the first time the player walks in, the cellar door above slams
/// shut ("DoorCloseCellar" on `animationHolder`) and this trigger is gone.
class DoorCellarClosed : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, animationHolder);
    HEX_FIELD(hex::Asset<hex::AudioClip>, doorClosedLjud);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
