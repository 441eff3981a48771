#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A door slams shut as the player comes near ("DoorSlam" on `animationHolder`, the bank's `slamDoor`
/// on `soundHolder`); once.
class TriggerDoorSlam : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, animationHolder);
    HEX_FIELD(hex::Ref<hex::SceneObject>, soundHolder);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
