#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The help goes, and the menu's buttons come back.
class ClickBackButton : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, helpsceneMenu);
    HEX_FIELD(hex::Ref<hex::SceneObject>, MenuButtons);
    HEX_FIELD(hex::Ref<hex::SceneObject>, ljudHolder);  // carries soundEffectsMenu

    HEX_OP(void, closeHelp)();
};

}  // namespace game
