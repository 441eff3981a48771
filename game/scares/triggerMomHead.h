#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The mother's head comes up (`activateHead` switched on, "HeadAnim2" on `animationHolder`); once.
class triggerMomHead : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, animationHolder);
    HEX_FIELD(hex::Ref<hex::SceneObject>, soundHolder);  // kept for the scene; nothing is played from it
    HEX_FIELD(hex::Ref<hex::SceneObject>, activateHead);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
