#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The secret ending's taps. The family's photograph, left in the safe beside the diary, tapped from
/// close by, takes the player to the family room (it switches the secret paper there on); the paper,
/// once it asks for a tap, starts its last sequence here, on this object that stays on.
class SecretPaperTap : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"secretPhoto", "secretPaperClick"};
    static constexpr float kTapRange = 4;

    HEX_FIELD(hex::Ref<hex::SceneObject>, photo);        // in the house, tagged "secretPhoto"
    HEX_FIELD(hex::Ref<hex::SceneObject>, secretPaper);  // carries SetPlayerPosAndRot, inactive
    // Who must not follow the player into the family room, and the controls the last look takes.
    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorra);
    HEX_FIELD(hex::Ref<hex::SceneObject>, thornelMan);
    HEX_FIELD(hex::Ref<hex::SceneObject>, baby);
    HEX_FIELD(hex::Ref<hex::SceneObject>, joystick);
    HEX_FIELD(hex::Ref<hex::SceneObject>, swipeArea);
    HEX_FIELD(hex::Ref<hex::SceneObject>, playerHealth);
    HEX_FIELD(hex::Ref<hex::SceneObject>, backKey);
    HEX_FIELD(bool, photoTaken) = false;
    HEX_FIELD(bool, paperTapped) = false;

    void update() override;

private:
    void takePhoto();
    void tapPaper(hex::SceneObject& paper);
};

}  // namespace game
