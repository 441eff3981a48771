#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The "ok" on the board of the best escapes: the board goes, and the room's signs are live at once.
class PressHighscoreOk : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"ok"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, quitButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, playButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, helpButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, highscoreTavla);
    HEX_FIELD(hex::Ref<hex::SceneObject>, highscoreKnapp);
    HEX_FIELD(hex::Ref<hex::SceneObject>, soundHolder);  // carries SoundHolder

    void update() override;
    /// What a tap on "ok" does (the back key uses it too).
    void press();
};

}  // namespace game
