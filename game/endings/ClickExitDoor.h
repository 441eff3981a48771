#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// The back door, the other way out: tapped from close by with all eight pages of the girl's story, it
/// starts the page ending (the black, the end text, the falling paintings, the road to the menu);
/// with fewer it stays locked and says so.
class ClickExitDoor : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"exitdoor"};
    static constexpr float kTapRange = 2;
    static constexpr int kAllPages = 8;

    HEX_FIELD(hex::Ref<hex::SceneObject>, pages);  // carries countBookPages
    HEX_FIELD(hex::Ref<hex::SceneObject>, NotExitYetSkylt);
    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorra);
    HEX_FIELD(hex::Ref<hex::SceneObject>, mom);
    HEX_FIELD(hex::Ref<hex::SceneObject>, joystick);
    HEX_FIELD(hex::Ref<hex::SceneObject>, joystickRing);
    HEX_FIELD(hex::Ref<hex::SceneObject>, swipeArea);
    HEX_FIELD(hex::Ref<hex::SceneObject>, optionButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, blackScreen);
    HEX_FIELD(hex::Ref<hex::SceneObject>, player);  // carries Footsteps
    HEX_FIELD(bool, fadeOK) = false;
    HEX_FIELD(hex::Ref<hex::SceneObject>, screenSoundHolder);   // carries PlayMusic
    HEX_FIELD(hex::Ref<hex::SceneObject>, screenSoundHolder2);  // carries MusicFade
    HEX_FIELD(hex::Ref<hex::SceneObject>, screenSoundHolder3);  // carries PlayBackgroundSound
    HEX_FIELD(hex::Ref<hex::SceneObject>, baby);
    HEX_FIELD(hex::Ref<hex::SceneObject>, endSoundHolder);  // carries playSoundEffects
    HEX_FIELD(hex::Ref<hex::SceneObject>, endTextSkylt);    // carries endTextFade, inactive
    HEX_FIELD(hex::Ref<hex::SceneObject>, healthBar);
    HEX_FIELD(hex::Ref<hex::SceneObject>, doorCollider);
    HEX_FIELD(hex::Ref<hex::SceneObject>, keyTexture);
    HEX_FIELD(hex::Ref<hex::SceneObject>, pagesTexture);
    HEX_FIELD(hex::Asset<hex::AudioClip>, headDoorLocked);
    /// As at the front door: a won level is neither lost to a death nor left by the back key.
    HEX_FIELD(hex::Ref<hex::SceneObject>, playerHealth);
    HEX_FIELD(hex::Ref<hex::SceneObject>, backKey);

    void update() override;
    HEX_OP(void, fadeSounds)();
    hex::Routine endText();

private:
    void tapped();
};

}  // namespace game
