#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The baby monster gives up here: switched off, put back where it waits, the chase music ended and
/// the house's own music brought back up. Every pass does it again.
class DeactivateBabyTrigger : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, baby);
    HEX_FIELD(hex::Ref<hex::SceneObject>, babyTeleportPos);  // a marker: where it waits
    HEX_FIELD(hex::Ref<hex::SceneObject>, followMusic);      // carries PlayBackgroundSound
    HEX_FIELD(hex::Ref<hex::SceneObject>, musicHolder);      // carries MusicFade

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
