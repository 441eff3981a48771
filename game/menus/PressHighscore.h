#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The "highscore" sign: the board of the best escapes comes down in front of the camera, and only
/// its "ok" is live while it is up.
class PressHighscore : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"highscore"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, quitButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, playButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, helpButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, highscoreTavla);  // the board
    HEX_FIELD(hex::Ref<hex::SceneObject>, soundHolder);     // carries SoundHolder

    void update() override;
    /// What a tap on the sign does; `sign` is the object tapped.
    void press(hex::SceneObject& sign);
};

}  // namespace game
