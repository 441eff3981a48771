#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The difficulty choice comes up in place of the menu's own buttons.
class ClickPlayButton : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, Menu);
    HEX_FIELD(hex::Ref<hex::SceneObject>, difficultyMenu);
    HEX_FIELD(hex::Ref<hex::SceneObject>, ljudHolder);  // carries soundEffectsMenu

    HEX_OP(void, clickPlay)();
};

}  // namespace game
