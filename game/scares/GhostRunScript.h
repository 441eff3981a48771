#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// A ghost runs past ("GhostRun2" on `ghostObject`, with `Ghostljud`); 5 s later the ghost is gone. The
/// volume stays: a later entry only plays the sound again.
class GhostRunScript : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, ghostObject);
    HEX_FIELD(hex::Asset<hex::AudioClip>, Ghostljud);

    void onTriggerEnter(hex::Collider& other) override;

private:
    hex::Routine run();
};

}  // namespace game
