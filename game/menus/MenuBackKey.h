#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The back key (Escape) in the menu, one step back from wherever the player is: a card or the board
/// closes, a view goes back to the room, and in the room (or at the privacy question) the screen
/// that asks whether to leave comes up, or goes again. In the second of a camera move it waits.
class MenuBackKey : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, quitScreen);   // carries QuitApplication
    HEX_FIELD(hex::Ref<hex::SceneObject>, privacy);      // carries CheckingGDPR
    HEX_FIELD(hex::Ref<hex::SceneObject>, card);         // a card over the menu, with its ClickBackButton2
    HEX_FIELD(hex::Ref<hex::SceneObject>, highscoreOk);  // carries PressHighscoreOk
    HEX_FIELD(hex::Ref<hex::SceneObject>, backButton1);
    HEX_FIELD(hex::Ref<hex::SceneObject>, backButton2);
    HEX_FIELD(hex::Ref<hex::SceneObject>, playButton);   // live while the room is

    void update() override;
    /// One step back, as the key does.
    HEX_OP(void, back)();
};

}  // namespace game
