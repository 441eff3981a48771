#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The quit dialogue's way back into the game: the clock, the sound and the controls return. Any touch
/// does it while it is enabled; with it disabled, its button's press does (clickCancel), so that a
/// dialogue with two choices can hold it.
class ClickCancelButton : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, quitGameMenu);
    HEX_FIELD(hex::Ref<hex::SceneObject>, audioStop);  // carries StopAllSound
    HEX_FIELD(hex::Ref<hex::SceneObject>, optionsButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, joystick);
    HEX_FIELD(hex::Ref<hex::SceneObject>, joystickRing);
    HEX_FIELD(hex::Ref<hex::SceneObject>, reloadButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, fireButton);

    void update() override;
    /// The press of the button it sits on; nothing while that button is not on screen.
    HEX_OP(void, clickCancel)();

private:
    void cancel();
};

}  // namespace game
