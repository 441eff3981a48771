#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The "no" of a leave question: any touch while it is up puts the game back as it was, running, with
/// its sound and controls.
class ClickNoButton : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, quitGameMenu);
    HEX_FIELD(hex::Ref<hex::SceneObject>, audioStop);  // carries StopAllSound
    HEX_FIELD(hex::Ref<hex::SceneObject>, optionsButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, joystick);
    HEX_FIELD(hex::Ref<hex::SceneObject>, joystickRing);

    void update() override;
};

}  // namespace game
