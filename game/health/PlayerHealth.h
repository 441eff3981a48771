#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace hex {
class Image;
class Slider;
}  // namespace hex

namespace game {

class CameraFollowExample;

/// The player's health, 0 to 100, and where the house's antagonists turn into damage: a stalker's gaze
/// drains it (and darkens the blood overlay), the baby's bite takes a bite's worth (and flashes the bite
/// overlay), a seen ghost pulls the view toward her. At 0 the player dies and the game is over.
/// Stalkers, pickups and scripted events read and write its fields directly.
class PlayerHealth : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Untagged"};  // the dead body is retagged so no trigger sees it

    HEX_FIELD(hex::Ref<hex::SceneObject>, gameController);  // carries PlayAds
    HEX_FIELD(hex::Ref<hex::SceneObject>, target);          // "LookAt", found again every frame
    HEX_FIELD(hex::Ref<hex::SceneObject>, baby);
    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorra);     // not read
    HEX_FIELD(hex::Ref<hex::SceneObject>, babyMonster);  // not read
    HEX_FIELD(hex::Ref<hex::SceneObject>, thornelMan);   // not read
    HEX_FIELD(float, speed) = 2;                         // turn factor of the pull, per second
    HEX_FIELD(hex::Ref<hex::SceneObject>, playerHead);
    HEX_FIELD(hex::Ref<hex::Image>, biteScreen);
    HEX_FIELD(hex::Ref<hex::Image>, bloodScreenHexmorra);
    /// Points a second lost while a stalker sees the player; also how fast both overlays clear.
    HEX_FIELD(float, healthDecayRate) = 10;
    HEX_FIELD(float, health) = 100;
    /// The overlays' level on the health scale: 100 is clear.
    HEX_FIELD(float, tempHealth) = 100;
    HEX_FIELD(hex::Ref<hex::Slider>, healthSlider);
    HEX_FIELD(float, differentHealtNumbers) = 0;          // not read
    HEX_FIELD(float, differentHealtNumbersHexmorra) = 0;  // not read
    HEX_FIELD(float, maxHealth) = 100;
    HEX_FIELD(bool, playerBleed) = false;  // not read
    HEX_FIELD(bool, playerRiven) = false;  // not read
    HEX_FIELD(bool, BloodScreen) = false;  // not read
    HEX_FIELD(hex::Ref<hex::SceneObject>, stopWalk);         // the body with FPSControllerNEW
    HEX_FIELD(hex::Ref<hex::SceneObject>, animationHolder);  // head-bob and death clips, Footsteps
    HEX_FIELD(bool, deadPlayer) = false;
    HEX_FIELD(hex::Ref<hex::SceneObject>, joystickMovement);
    HEX_FIELD(hex::Ref<hex::SceneObject>, joystickReset);  // carries NewJoystickScript
    HEX_FIELD(hex::Ref<hex::SceneObject>, OptionButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, gameOverText);
    HEX_FIELD(hex::Asset<hex::AudioClip>, playerGethit);
    /// While set the view is not pulled toward the ghost.
    HEX_FIELD(bool, seeHexmorraFreeze) = false;
    HEX_FIELD(hex::Ref<hex::SceneObject>, swipeMovement);
    HEX_FIELD(bool, seeHexmorraGhost) = false;              // not read
    HEX_FIELD(bool, limit) = false;                         // not read
    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorraAnim);    // not read
    HEX_FIELD(hex::Ref<hex::SceneObject>, thornelAnim);     // not read
    HEX_FIELD(hex::Ref<hex::SceneObject>, screenSoundHolderHexmorra);    // PlayMusic
    HEX_FIELD(hex::Ref<hex::SceneObject>, screenSoundHolderThornelman);  // PlayMusic
    HEX_FIELD(hex::Ref<hex::SceneObject>, playerStop);        // "Main Camera", found on start
    HEX_FIELD(hex::Ref<CameraFollowExample>, playerStopscript);

private:
    float healthDecayRateModifier = 0;  // not read
    float decayModifier = 0;            // not read
    float startingHealth = 100;         // divides both overlay formulas
    float height100 = 0;                // not read

public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, blackScreen);  // not read
    HEX_FIELD(hex::Ref<hex::Image>, blackScreenEnd);
    HEX_FIELD(float, fadeSpeed) = 0;    // not read
    HEX_FIELD(bool, tempBlock) = false;  // not read
    /// While set both scare musics are faded down every frame.
    HEX_FIELD(bool, fadeMusic) = false;
    HEX_FIELD(bool, healthFull) = false;
    HEX_FIELD(hex::Ref<hex::SceneObject>, babyAnimHolder);
    HEX_FIELD(hex::Ref<hex::SceneObject>, thornelManTrigger);  // not read
    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorraTrigger);    // not read
    HEX_FIELD(hex::Ref<hex::SceneObject>, thornelRenderer);    // not read
    HEX_FIELD(hex::Ref<hex::SceneObject>, thornelSkugga);      // not read
    HEX_FIELD(float, fadeBlackSpeed) = 0;  // not read
    HEX_FIELD(bool, oneMoreChance) = false;  // not read: death is final
    HEX_FIELD(bool, playerPressNo) = false;  // not read
    HEX_FIELD(bool, playerPressNo2) = false;  // not read
    HEX_FIELD(bool, FadeAfterNo) = false;    // not read
    /// Which stalker is in play; written by the scripted events.
    HEX_FIELD(bool, hexmorraActive) = false;
    HEX_FIELD(bool, thornelActive) = false;
    /// Set while health is being taken; the blood overlay does not clear while it is.
    HEX_FIELD(bool, playerDamage) = false;
    HEX_FIELD(bool, playerBitenFade) = false;
    HEX_FIELD(bool, playerBiten) = false;
    /// Health a bite takes; the level setup writes its difficulty's value.
    HEX_FIELD(float, BabyDamage) = 25;

    void start() override;
    void update() override;

    HEX_OP(void, SetHealth)(float value);
    HEX_OP(void, babyBitePlayer)();
    HEX_OP(void, HealthDecrease)();
    /// One frame of a stalker's gaze (the caller writes healthDecayRate first).
    HEX_OP(void, HealthDecreaseBlood)();
    HEX_OP(void, HealthIncreaseBite)();
    /// The gaze has ended; despite the name no health comes back.
    HEX_OP(void, HealthIncreaseBlood)();
    HEX_OP(void, playerDead)();
    HEX_OP(void, GameOver)();
    /// One frame of the pull toward the ghost's "LookAt".
    HEX_OP(void, faceGhost)();
    HEX_OP(void, seeHexmorra)();

    /// How long after the first frame at 0 health each step of the end comes.
    static constexpr float kBlackFadeAt = 2, kBlackFadeLength = 2, kGameOverTextAt = 4, kFirstAdLoadAt = 7,
                           kMainMenuAt = 9;

private:
    hex::Routine biteHold();
    hex::Routine pullPause();
    hex::Routine deathSequence();
    hex::Routine gameOverSequence();
    void setOverlayAlpha(const hex::Ref<hex::Image>& overlay, float level);
    void music(const hex::Ref<hex::SceneObject>& holder, bool up);
    void setActive(const hex::Ref<hex::SceneObject>& o, bool on);
    void loadInterstitial();
};

}  // namespace game
