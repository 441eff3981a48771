#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// A copy of the ghost `ghostObject` appears at `spawnPoint`, turned as the volume is, with
/// `Ghostljud`; once.
class TriggerGhostScript : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, ghostObject);
    HEX_FIELD(hex::Ref<hex::SceneObject>, spawnPoint);
    HEX_FIELD(hex::Asset<hex::AudioClip>, Ghostljud);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
