#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// The head in a painting leans out at the player ("HeadTavla" on `animationHolder`, the bank's
/// `headTavla` on `soundHolder`); 2 s later the head and this trigger are gone. A second entry during
/// those 2 s runs the steps again; the first run to end takes both runs with it.
class HeadTavlaTrigger : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, animationHolder);
    HEX_FIELD(hex::Ref<hex::SceneObject>, soundHolder);

    void onTriggerEnter(hex::Collider& other) override;

private:
    hex::Routine lean();
};

}  // namespace game
