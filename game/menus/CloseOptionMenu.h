#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The options closer of a screen with fire and reload buttons: any touch closes the options and
/// brings those controls back with the stick.
class CloseOptionMenu : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, optionMenu);
    HEX_FIELD(hex::Ref<hex::SceneObject>, fireButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, reloadButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, joystick);
    HEX_FIELD(hex::Ref<hex::SceneObject>, joystickring);

    void update() override;
};

}  // namespace game
