#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// Her head in the cellar ("HexmorraHeadCellar" on `animationHolder`); 2 s later it is gone.
class TriggerHexmorraHead : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, animationHolder);
    HEX_FIELD(hex::Ref<hex::SceneObject>, soundHolder);  // kept for the scene; the clip carries no sound

    void onTriggerEnter(hex::Collider& other) override;

private:
    hex::Routine show();
};

}  // namespace game
