/*
 * Drains and shows health on request: DecreaseHealth takes one frame's loss, IncreaseHealth marks
 * the end of the gaze, and faceGhost turns the body toward target. Between gazes update lets
 * tempHealth climb back, which clears the blood overlay but restores no health. When health
 * reaches 0, DecreaseHealth itself stops the player and starts deathSequence, which ends in the
 * menu scene.
 */
#include "game/health/PlayerHealthOwn.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/atmosphere/PlayMusic.h"
#include "game/health/HealthSteps.h"
#include "game/player/FPSControllerNEW.h"

namespace game {

namespace {
const std::string kAttackClip = "Attack";
const std::string kDyingClip = "PlayerDies";
constexpr float kAttackClipSpeed = 0.5f;
}  // namespace

void PlayerHealthOwn::start() {
    startingHealth = 100;
    decayModifier = health::perRate(startingHealth, healthDecayRate);
    SetHealth(100);
    if (auto* blood = bloodScreenHexmorra.get()) blood->setAlpha(0);
}

// Clears at the drain's own rate: from 60 at 10 points a second the overlay needs 4 s. A last step
// past 100 does no harm, as the alpha is clamped.
void PlayerHealthOwn::update() {
    if (!playerDamage && tempHealth < 100) {
        tempHealth = health::movedBy(tempHealth, healthDecayRate * health::frameTime(time()));
        health::setOverlayAlpha(bloodScreenHexmorra, tempHealth, startingHealth);
    }
}

void PlayerHealthOwn::SetHealth(float value) {
    if (auto* slider = healthSlider.get()) slider->setValue(value);
}

// Lowering playerDamage is what lets update start clearing the overlay; until this call it stays
// as the last drain left it.
void PlayerHealthOwn::IncreaseHealth() {
    playerDamage = false;
    if (auto* scare = scareMusic()) scare->fadeDown();
    SetHealth(health);
}

void PlayerHealthOwn::faceGhost() {
    auto* aim = target.get();
    if (!aim) return;
    if (auto wanted = health::lookFromScreenCentre(engine(), *aim))
        health::turnToward(object(), *wanted, health::frameTime(time()) * speed);
}

// Meant for one call per frame of gaze, since the step is scaled by frame time. The overlay is
// drawn from health here and from tempHealth in update.
void PlayerHealthOwn::DecreaseHealth() {
    playerDamage = true;
    if (auto* holder = hexmorraAnim.get())
        if (auto* anim = holder->getComponent<hex::Animation>()) {
            if (auto* attack = anim->state(kAttackClip)) attack->speed = kAttackClipSpeed;
            anim->play(kAttackClip);
        }
    const float step = healthDecayRate * health::frameTime(time());
    health = health::movedBy(health, -step);
    tempHealth = health::movedBy(tempHealth, -step);
    if (auto* scare = scareMusic()) scare->fadeUp();
    health::setOverlayAlpha(bloodScreenHexmorra, health, startingHealth);
    // Death is tested right after the loss, not in update. The dead flag limits this block to one
    // run, though further calls still take points and keep the music up.
    if (health <= 0 && !dead) {
        health = 0;
        dead = true;
        if (auto* body = stopMovement.get())
            if (auto* walk = body->getComponent<FPSControllerNEW>()) walk->setEnabled(false);
        setActive(touchArea, false);
        if (auto* holder = playerDieAnim.get())
            if (auto* anim = holder->getComponent<hex::Animation>()) anim->play(kDyingClip);
        startRoutine(deathSequence());
    }
}

// The waits add up: the ghost changes places at 1.8 s, the black screen and the game over object
// come at 4.2 s, the menu loads at 11.2 s.
hex::Routine PlayerHealthOwn::deathSequence() {
    co_await wait(kGhostOverAfter);
    setActive(stopThornel, false);
    setActive(hexmorraOverPlayer, true);
    co_await wait(kBlackAfter);
    setActive(BlackScreen, true);
    setActive(optionButton, false);
    if (auto* scare = scareMusic()) scare->stopAudio();
    setActive(gameOver, true);
    co_await wait(kMenuAfter);
    engine().scenes().loadScene("Menu");
}

// Looked up at each use and null when the holder or its component is missing, so callers test the
// result.
PlayMusic* PlayerHealthOwn::scareMusic() const {
    auto* holder = screenSoundHolder.get();
    return holder ? holder->getComponent<PlayMusic>() : nullptr;
}

void PlayerHealthOwn::setActive(const hex::Ref<hex::SceneObject>& o, bool on) {
    if (auto* target = o.get()) target->setActive(on);
}

HEX_REGISTER(PlayerHealthOwn, Behaviour)

}  // namespace game
