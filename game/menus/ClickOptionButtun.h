#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// An options opener for a screen that is only up while the options should open: any touch opens
/// them and pauses the game.
class ClickOptionButtun : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, optionMenu);
    HEX_FIELD(hex::Ref<hex::SceneObject>, joystick);
    HEX_FIELD(hex::Ref<hex::SceneObject>, joystickRing);

    void update() override;
};

}  // namespace game
