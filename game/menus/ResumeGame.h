#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The options' resume button: the game runs again with its controls. The sensitivity set in the
/// options is stored too, so it is not lost when the level ends some other way than the menu button.
class ResumeGame : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, optionMenu);
    HEX_FIELD(hex::Ref<hex::SceneObject>, optionsButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, joystick);
    HEX_FIELD(hex::Ref<hex::SceneObject>, savedValue);  // carries saveSensitivityData

    HEX_OP(void, clickNo)();
};

}  // namespace game
