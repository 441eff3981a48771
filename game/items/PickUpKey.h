#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// On the player: a key lying where the player walks is taken by walking into it.
class PickUpKey : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"key"};
    HEX_FIELD(hex::Ref<hex::SceneObject>, scriptHolder);  // carries CountKey
    HEX_FIELD(hex::Asset<hex::AudioClip>, pickup);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
