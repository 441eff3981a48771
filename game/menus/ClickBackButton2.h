#pragma once
#include "engine/core/Behaviour.h"
#include "game/menus/FreshTouches.h"

namespace game {

/// On a card that any touch closes: the card goes and the menu's buttons come back, with a click for
/// every touch.
class ClickBackButton2 : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, helpMenu);
    HEX_FIELD(hex::Ref<hex::SceneObject>, menuButtons);
    HEX_FIELD(hex::Ref<hex::SceneObject>, ljudHolder);  // carries soundEffectsMenu

    void onEnable() override;
    void update() override;

private:
    FreshTouches touches_;
};

}  // namespace game
