#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The help comes up in place of the menu's buttons.
class ClickHelpButton : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, helpMenu);
    HEX_FIELD(hex::Ref<hex::SceneObject>, menuButtons);
    HEX_FIELD(hex::Ref<hex::SceneObject>, ljudHolder);  // carries soundEffectsMenu

    HEX_OP(void, clickHelp)();
};

}  // namespace game
