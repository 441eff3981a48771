#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// The mother lunges out at the player (`hexmorraMom` switched on, "Take 001" a little fast) and the
/// view is pulled to her (`SeeHexmorraMom.faceGhost` on `playerScript`); 1.3 s later the volume is gone.
class HexmorraMomAttack : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorraMom);
    HEX_FIELD(hex::Ref<hex::SceneObject>, playerScript);

    void start() override;
    void onTriggerEnter(hex::Collider& other) override;

private:
    hex::Routine lunge();
    bool lunging_ = false;  // a step back out and in during the 1.3 s must not cry out twice
};

}  // namespace game
