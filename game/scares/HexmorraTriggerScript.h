#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// Her head shows ("HexmorraHeadAnim2" on `animationHolder`, switched on for it) and 3 s later it and
/// the volume `trigger` are switched off.
class HexmorraTriggerScript : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, animationHolder);
    HEX_FIELD(hex::Ref<hex::SceneObject>, trigger);

    void onTriggerEnter(hex::Collider& other) override;

private:
    hex::Routine show();
};

}  // namespace game
