#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The menu's privacy button: the consent question again, whose new answer replaces the old one.
class clickPrivacyOption : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, ljudHolder);  // carries soundEffectsMenu
    HEX_FIELD(hex::Ref<hex::SceneObject>, GDPRmenu);
    HEX_FIELD(hex::Ref<hex::SceneObject>, menuButtons);

    HEX_OP(void, openGDPRMenu)();
};

}  // namespace game
