#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// A woman's scream and a cat's yowl, set off when the scene moves the body carrying the matching tag
/// into this volume; each takes its trigger body away.
class ScreamSound : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"femaletrigger", "cattrigger"};

    HEX_FIELD(hex::Asset<hex::AudioClip>, femaleLjud);
    HEX_FIELD(hex::Asset<hex::AudioClip>, catLjud);
    HEX_FIELD(hex::Ref<hex::SceneObject>, female);
    HEX_FIELD(hex::Ref<hex::SceneObject>, cat);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
