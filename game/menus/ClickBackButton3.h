#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The difficulty choice goes, and the menu's own buttons come back.
class ClickBackButton3 : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, Menu);
    HEX_FIELD(hex::Ref<hex::SceneObject>, difficultyMenu);
    HEX_FIELD(hex::Ref<hex::SceneObject>, ljudHolder);  // carries soundEffectsMenu

    HEX_OP(void, clickBack)();
};

}  // namespace game
