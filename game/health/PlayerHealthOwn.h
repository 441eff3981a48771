#pragma once
#include "engine/core/Behaviour.h"

namespace hex {
class Image;
class Slider;
}  // namespace hex

namespace game {

class PlayMusic;

/// A health keeper complete in itself, with one scare music: the ghost's gaze drains it and, at 0, the
/// player falls, the ghost stands over them, the screen goes black and the menu follows.
class PlayerHealthOwn : public hex::Behaviour {
public:
    static constexpr float kGhostOverAfter = 1.8f, kBlackAfter = 2.4f, kMenuAfter = 7;

    HEX_FIELD(hex::Ref<hex::SceneObject>, gameController);  // not read
    HEX_FIELD(hex::Ref<hex::Image>, bloodScreenHexmorra);
    HEX_FIELD(float, health) = 100;

private:
    float startingHealth = 100;

public:
    HEX_FIELD(float, healthDecayRate) = 10;
    HEX_FIELD(float, tempHealth) = 100;
    HEX_FIELD(hex::Ref<hex::Slider>, healthSlider);
    HEX_FIELD(hex::Ref<hex::SceneObject>, gameOver);
    HEX_FIELD(hex::Ref<hex::SceneObject>, audioStop);  // not read
    HEX_FIELD(hex::Ref<hex::SceneObject>, BlackScreen);
    HEX_FIELD(hex::Ref<hex::SceneObject>, stopMovement);  // the body with FPSControllerNEW
    HEX_FIELD(hex::Ref<hex::SceneObject>, touchArea);
    HEX_FIELD(hex::Ref<hex::SceneObject>, target);
    HEX_FIELD(float, speed) = 20;
    HEX_FIELD(hex::Ref<hex::SceneObject>, screenSoundHolder);  // PlayMusic
    HEX_FIELD(hex::Ref<hex::SceneObject>, stopThornel);
    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorraAnim);
    HEX_FIELD(hex::Ref<hex::SceneObject>, soundEffects);  // not read
    HEX_FIELD(bool, dead) = false;
    HEX_FIELD(hex::Ref<hex::SceneObject>, playerDieAnim);
    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorraOverPlayer);
    HEX_FIELD(hex::Ref<hex::SceneObject>, optionButton);

private:
    float healthDecayRateModifier = 0.2f;  // not read
    float decayModifier = 0;               // not read

public:
    HEX_FIELD(bool, playerDamage) = false;

    void start() override;
    void update() override;

    HEX_OP(void, SetHealth)(float value);
    HEX_OP(void, IncreaseHealth)();
    HEX_OP(void, faceGhost)();
    HEX_OP(void, DecreaseHealth)();

private:
    hex::Routine deathSequence();
    PlayMusic* scareMusic() const;
    static void setActive(const hex::Ref<hex::SceneObject>& o, bool on);
};

}  // namespace game
