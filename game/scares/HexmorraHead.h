#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// Her head, held in front of a player who cannot move: `headLjud`, and 3 s later the walk comes back
/// (`FPSControllerNEW` on `stopMovement`), `touchArea` and `hexmorra` are switched on and the head is gone.
class HexmorraHead : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, stopMovement);
    HEX_FIELD(hex::Ref<hex::SceneObject>, touchArea);
    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorra);
    HEX_FIELD(hex::Asset<hex::AudioClip>, headLjud);

    void start() override;

private:
    hex::Routine hold();
};

}  // namespace game
