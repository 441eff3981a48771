#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The "help" sign on the menu's stage: the camera goes down to the notebook that tells how to play;
/// only the way back is live there, a second after the move began.
class PressHelp : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"help"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, cameraAnimation);  // the rig: its clips and a SoundHolder
    HEX_FIELD(hex::Ref<hex::SceneObject>, quitButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, playButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, backButton2);
    HEX_FIELD(hex::Ref<hex::SceneObject>, highscoreKnapp);

    void update() override;
    /// What a tap on the sign does; `sign` is the object tapped.
    void press(hex::SceneObject& sign);

private:
    hex::Routine buttonsOn();
};

}  // namespace game
