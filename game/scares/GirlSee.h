#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// The hanging girl's swing carries her into this volume: she looks ("GirlSee" on `animationHolder`,
/// with `girlLjud`) and 2 s later is gone. Only her body sets it off, never the player.
class GirlSee : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"girlhang"};

    HEX_FIELD(hex::Asset<hex::AudioClip>, girlLjud);
    HEX_FIELD(hex::Ref<hex::SceneObject>, animationHolder);

    void onTriggerEnter(hex::Collider& other) override;

private:
    hex::Routine see();
};

}  // namespace game
