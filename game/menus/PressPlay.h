#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The "play" sign on the menu's stage: the camera goes to the door, where the difficulty is chosen;
/// only the way back is live there, a second after the move began.
class PressPlay : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"play"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, cameraAnimation);  // the rig: its clips and a SoundHolder
    HEX_FIELD(hex::Ref<hex::SceneObject>, quitButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, helpButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, backButton1);
    HEX_FIELD(hex::Ref<hex::SceneObject>, highscoreKnapp);

    void update() override;
    /// What a tap on the sign does (the back key uses it too); `sign` is the object tapped.
    void press(hex::SceneObject& sign);

private:
    hex::Routine buttonsOn();
};

}  // namespace game
