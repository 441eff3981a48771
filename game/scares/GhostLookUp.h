#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// A ghost looks up at the player as they come in ("ghostlookup" on `ghostanimation`, with `Ghostljud`
/// where the volume stands). Only the first entry acts; 3 s later the volume is gone.
class GhostLookUp : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Asset<hex::AudioClip>, Ghostljud);
    HEX_FIELD(hex::Ref<hex::SceneObject>, ghostanimation);
    HEX_FIELD(bool, activated) = false;

    void onTriggerEnter(hex::Collider& other) override;

private:
    hex::Routine lookUp();
};

}  // namespace game
