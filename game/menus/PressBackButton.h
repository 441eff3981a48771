#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The back key in the level: pauses the game and its sound and asks whether to leave. Pressed again,
/// it asks again. Before the player has control (the intro flight), once the level is on its way to
/// the menu (the black screen, the advertisement) or once the player has died, the key is left alone,
/// so no dialogue stops those halfway or brings controls up over them.
class PressBackButton : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, quitGameMenu);
    HEX_FIELD(hex::Ref<hex::SceneObject>, audioStop);  // carries StopAllSound
    HEX_FIELD(hex::Ref<hex::SceneObject>, optionsMenu);
    HEX_FIELD(hex::Ref<hex::SceneObject>, optionsButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, joystick);
    HEX_FIELD(hex::Ref<hex::SceneObject>, joystickRing);
    HEX_FIELD(hex::Ref<hex::SceneObject>, AreYouSureText);  // the leave question of the options, hidden too
    HEX_FIELD(hex::Ref<hex::SceneObject>, gameController);  // carries PlayAds
    HEX_FIELD(hex::Ref<hex::SceneObject>, PlayAdsHolder);   // carries ShowAds
    HEX_FIELD(hex::Ref<hex::SceneObject>, playerHealth);    // the player's body, carrying PlayerHealth

    void update() override;
    /// The level has not started, is leaving or is over: the key does nothing.
    bool roadTaken() const;
};

}  // namespace game
