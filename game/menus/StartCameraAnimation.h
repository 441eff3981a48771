#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The level's opening: the intro camera flies through the house on its clip "StartCameraAnim" while a
/// spider walks by, and the player, the controls and the displays come on 21 s after the start, or at
/// once when the skip button (shown from 3 s) is pressed.
///
/// The scene keeps the player and the controls on, so a level started without its intro plays at once;
/// when the intro flies, it switches them off as it begins.
class StartCameraAnimation : public hex::Behaviour {
public:
    /// Whether a level start flies the intro. The program turns it on for play and self-play; script,
    /// screenshot and test runs start with control at once unless they ask for the intro (--intro play).
    static inline bool playsAtLevelStart = false;

    HEX_FIELD(hex::Ref<hex::SceneObject>, cameraAnim);  // the rig with "StartCameraAnim"; off at the end
    HEX_FIELD(hex::Ref<hex::SceneObject>, spider);      // shown during the first 9 s, then destroyed
    HEX_FIELD(hex::Ref<hex::SceneObject>, player);
    HEX_FIELD(hex::Ref<hex::SceneObject>, optionButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, keyPlate);
    HEX_FIELD(hex::Ref<hex::SceneObject>, healthMeter);
    HEX_FIELD(hex::Ref<hex::SceneObject>, joystick);
    HEX_FIELD(hex::Ref<hex::SceneObject>, touchArea);
    HEX_FIELD(hex::Ref<hex::SceneObject>, keyCounter);
    HEX_FIELD(bool, skipButtonPressed) = false;
    HEX_FIELD(hex::Ref<hex::SceneObject>, skipButton);
    /// Switches for a per-frame caller of the two view changes below; the level has none.
    HEX_FIELD(bool, changTheCameraView) = false;
    HEX_FIELD(bool, changTheCameraViewBack) = false;
    HEX_FIELD(float, viewSpeed) = 0;   // field-of-view degrees per second, widening
    HEX_FIELD(float, viewSpeed2) = 0;  // the same, narrowing

    void start() override;

    /// Control at once: camera rig off, player and controls on, spider gone.
    HEX_OP(void, SkipIntro)();
    /// One frame's worth: the main camera's view widens and the player's forward speed drops.
    HEX_OP(void, changeCameraViewUp)();
    /// One frame's worth: the view narrows and the forward speed comes back.
    HEX_OP(void, changeCameraViewDown)();

private:
    hex::Routine intro();
    hex::Routine spiderWalk();
    /// The player, then the controls and displays, in the order a player sees them come.
    void setControls(bool on);
    void destroySpider();
    void changeView(float fovRate, float speedRate);
};

}  // namespace game
