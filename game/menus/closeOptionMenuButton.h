#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// An options closer for a screen that is only up while the options should close: any touch closes
/// them and the game runs again.
class closeOptionMenuButton : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, optionMenu);
    HEX_FIELD(hex::Ref<hex::SceneObject>, joystick);
    HEX_FIELD(hex::Ref<hex::SceneObject>, joystickRing);

    void update() override;
};

}  // namespace game
