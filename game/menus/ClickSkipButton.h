#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The intro's skip button: cuts the intro short and hides itself.
class ClickSkipButton : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, gameController);  // carries StartCameraAnimation
    HEX_FIELD(hex::Ref<hex::SceneObject>, skipButton);

    HEX_OP(void, clickSkip)();
};

}  // namespace game
