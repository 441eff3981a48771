#pragma once
#include "engine/core/Behaviour.h"
#include "game/menus/FreshTouches.h"

namespace game {

/// On a card that any touch closes: the card goes and the buttons it covered come back, with the
/// menu's click for every touch.
class ClickOkButton : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, helpsceneMenu);
    HEX_FIELD(hex::Ref<hex::SceneObject>, quitButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, playButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, helpButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, webButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, ljudHolder);  // carries MenuSounds

    void onEnable() override;
    void update() override;

private:
    FreshTouches touches_;
};

}  // namespace game
