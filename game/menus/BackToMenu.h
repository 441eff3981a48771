#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The options' back-to-menu button: stores the sensitivity and asks whether to leave. The game stays
/// paused.
class BackToMenu : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, savedValue);  // carries saveSensitivityData
    HEX_FIELD(hex::Ref<hex::SceneObject>, AreYouSureText);
    HEX_FIELD(hex::Ref<hex::SceneObject>, OptionMenu);

    HEX_OP(void, backToMenu)();
};

}  // namespace game
