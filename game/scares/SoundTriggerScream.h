#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// Her scream (the bank's `hexmorraScream` on `soundHolder`), once; 2 s later the volume is gone.
class SoundTriggerScream : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, soundHolder);
    HEX_FIELD(bool, soundOn) = false;

    void onTriggerEnter(hex::Collider& other) override;

private:
    hex::Routine scream();
};

}  // namespace game
