#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// Her face flashes up in front of the player for 0.08 s (`hexmorraFace`), and the sting (the bank's
/// `faceScare`) comes as it is gone; once.
class FaceScareTrigger : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorraFace);
    HEX_FIELD(hex::Ref<hex::SceneObject>, soundHolder);

    void onTriggerEnter(hex::Collider& other) override;

private:
    hex::Routine flash();
};

}  // namespace game
