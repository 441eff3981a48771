#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The options button on the level's screen: opens the options and pauses the game.
class ClickOptionButton : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, optionMenu);
    HEX_FIELD(hex::Ref<hex::SceneObject>, joystick);
    HEX_FIELD(hex::Ref<hex::SceneObject>, optionButton);

    HEX_OP(void, clickOption)();
};

}  // namespace game
