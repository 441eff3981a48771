/*
 * Keeps two values: health, which decides death, and tempHealth, the level behind the overlays,
 * which recovers while health does not. Outside callers drive the damage through
 * HealthDecreaseBlood, babyBitePlayer and faceGhost, while update clears the overlays, caps health
 * and notices death. Death then runs as two chained routines, deathSequence for the fall and the
 * black screen, gameOverSequence for the text, the ads and the menu. Flags such as playerDamage,
 * playerBitenFade and seeHexmorraFreeze carry state between these calls and the next frames.
 */
#include "game/health/PlayerHealth.h"

#include "engine/ads/AdsSystem.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/ads/PlayAds.h"
#include "game/antagonists/AIfollow.h"
#include "game/atmosphere/PlayMusic.h"
#include "game/health/HealthSteps.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"
#include "game/player/NewJoystickScript.h"

namespace game {

namespace {

const std::string kDeathClip = "PlayerDie";
const std::string kBabyIdleClip = "idle";
constexpr float kDeathClipSpeed = 0.8f;
constexpr float kBiteHold = 0.2f;
constexpr float kPullBeforePause = 0.5f, kPullPause = 2;

}  // namespace

void PlayerHealth::start() {
    startingHealth = 100;
    decayModifier = health::perRate(startingHealth, healthDecayRate);
    SetHealth(100);
    playerStop.reset(engine().scenes().find("Main Camera"));
    if (auto* camera = playerStop.get())
        playerStopscript.reset(camera->getComponent<CameraFollowExample>());
    if (auto* blood = bloodScreenHexmorra.get()) blood->setAlpha(0);
    health = maxHealth;
}

void PlayerHealth::update() {
    // Points per frame: a rate of 10 and a frame of 0.02 s give 0.2. A frame time that is unusable
    // counts as 0, so nothing moves.
    const float step = healthDecayRate * health::frameTime(time());

    // The blood overlay clears while nothing hurts; its last step may overshoot 100 a little.
    if (!playerDamage && tempHealth < 100) {
        tempHealth = health::movedBy(tempHealth, step);
        setOverlayAlpha(bloodScreenHexmorra, tempHealth);
    }

    // Only the ghost girl's gaze lasts between her calls; the second stalker renews it each frame.
    if (!hexmorraActive) HealthIncreaseBlood();

    // Looked up by name each frame, so faceGhost aims at whatever object the scene currently
    // finds, and does nothing when there is none.
    target.reset(engine().scenes().find("LookAt"));

    if (fadeMusic) {
        music(screenSoundHolderHexmorra, false);
        music(screenSoundHolderThornelman, false);
    }

    // Health above 100, say from a pickup, is cut back here. deadPlayer, set at the top of
    // deathSequence, keeps later frames at 0 health from starting the end again.
    if (health >= 100) {
        healthFull = true;
        health = 100;
    } else if (health <= 0 && !deadPlayer) {
        playerDead();
    }

    // The bite overlay fades at the same speed; clear again, it is switched off.
    if (playerBitenFade) {
        tempHealth = health::movedBy(tempHealth, step);
        setOverlayAlpha(biteScreen, tempHealth);
        // A step can pass the top, as 99.9 + 0.2 = 100.1, so the level is snapped to 100 before
        // the fade is ended.
        if (tempHealth >= 100) {
            tempHealth = 100;
            playerBitenFade = false;
            playerBiten = true;
            if (auto* bite = biteScreen.get()) bite->setEnabled(false);
        }
    }
}

// Moves the slider only; the health field stays as it is, so code that changes health has to call
// this as well to show it.
void PlayerHealth::SetHealth(float value) {
    if (auto* slider = healthSlider.get()) slider->setValue(value);
}

void PlayerHealth::babyBitePlayer() {
    hex::AudioSource::playClipAtPoint(engine(), playerGethit, transform().position());
    HealthDecrease();
}

// With BabyDamage 25 and both values at 100, each drops to 75 and the bite overlay gets alpha
// 0.25. The overlay is enabled first because update switches it off at the end of each fade. The
// slider is not written here; it follows at the next SetHealth.
void PlayerHealth::HealthDecrease() {
    playerDamage = true;
    healthFull = false;
    if (auto* bite = biteScreen.get()) bite->setEnabled(true);
    playerBiten = true;
    health = health::movedBy(health, -BabyDamage);
    tempHealth = health::movedBy(tempHealth, -BabyDamage);
    setOverlayAlpha(biteScreen, tempHealth);
    HealthIncreaseBite();
}

// Takes one frame's share of the rate, so it has to be called once per frame for the loss to match
// healthDecayRate. Raising playerDamage stops update from clearing the blood overlay meanwhile.
void PlayerHealth::HealthDecreaseBlood() {
    playerDamage = true;
    const float step = healthDecayRate * health::frameTime(time());
    health = health::movedBy(health, -step);
    tempHealth = health::movedBy(tempHealth, -step);
    music(hexmorraActive ? screenSoundHolderHexmorra : screenSoundHolderThornelman, true);
    SetHealth(health);
    // While the gaze lasts the overlay shows the health lost, not its own level.
    setOverlayAlpha(bloodScreenHexmorra, health);
}

void PlayerHealth::HealthIncreaseBite() { startRoutine(biteHold()); }

// Holds the bite overlay at its level for 0.2 s, then hands it to update, which fades it for as
// long as playerBitenFade is set.
hex::Routine PlayerHealth::biteHold() {
    co_await wait(kBiteHold);
    playerRiven = false;
    playerBitenFade = true;
    playerBiten = false;
}

// Also runs from update in every frame without hexmorraActive, which keeps the slider in step with
// health after a bite or a direct write to the field.
void PlayerHealth::HealthIncreaseBlood() {
    playerDamage = false;
    music(screenSoundHolderHexmorra, false);
    music(screenSoundHolderThornelman, false);
    SetHealth(health);
}

void PlayerHealth::playerDead() { startRoutine(deathSequence()); }

// Everything before the first wait happens in one go, so the raw component pointers fetched here
// are used up by then; after the wait blackScreenEnd is asked for its image afresh.
hex::Routine PlayerHealth::deathSequence() {
    deadPlayer = true;
    FPSControllerNEW* walk = nullptr;
    if (auto* body = stopWalk.get()) walk = body->getComponent<FPSControllerNEW>();
    if (walk) walk->playerDead = true;
    // The baby lets go and wanders off, but only while the ghost girl is the one in play.
    if (hexmorraActive)
        if (auto* monster = baby.get())
            if (auto* chaser = monster->getComponent<AIfollow>()) {
                chaser->stopfollowPlayer();
                chaser->attackingPlayer = false;
                // Started on the chaser, so the wandering routine belongs to the baby and not to
                // the player's object.
                chaser->startRoutine(chaser->randomNavAfterAttack());
            }
    if (auto* holder = babyAnimHolder.get())
        if (auto* anim = holder->getComponent<hex::Animation>()) anim->crossFade(kBabyIdleClip);
    // A bite can carry health past the bottom, as 10 - 25 = -15; it is put at exactly 0.
    health = 0;
    hex::Animation* clips = nullptr;
    if (auto* holder = animationHolder.get()) {
        if (auto* steps = holder->getComponent<Footsteps>()) steps->stopwalk();
        clips = holder->getComponent<hex::Animation>();
    }
    // Input is cut at several points: the walk speeds, the camera script, the joystick's held
    // state, then the touch controls themselves.
    if (walk) walk->forwardSpeed = walk->backwardSpeed = walk->sidestepSpeed = 0;
    if (auto* look = playerStopscript.get()) look->setEnabled(false);
    if (auto* holder = joystickReset.get())
        if (auto* stick = holder->getComponent<NewJoystickScript>()) stick->resetJoystick();
    setActive(joystickMovement, false);
    setActive(swipeMovement, false);
    setActive(OptionButton, false);
    // No trigger that waits for the player reacts to the dead body.
    if (auto* body = stopWalk.get()) body->setTag(std::string(tags("Untagged")));
    if (clips) {
        clips->stop(kHeadBobClip);
        // The speed is set on the clip's state before play, so the fall runs at 0.8 from its
        // start.
        if (auto* fall = clips->state(kDeathClip)) fall->speed = kDeathClipSpeed;
        clips->play(kDeathClip);
    }
    co_await wait(kBlackFadeAt);
    if (auto* black = blackScreenEnd.get()) black->crossFadeAlpha(1, kBlackFadeLength, false);
    GameOver();
}

void PlayerHealth::GameOver() { startRoutine(gameOverSequence()); }

// The constants count from death while this starts at kBlackFadeAt, so each wait is a difference:
// 2, 3 and 2 s put the text at 4 s, the first ad load at 7 s, and the second load and the menu at
// 9 s. Called directly, GameOver shows the text after 2 s.
hex::Routine PlayerHealth::gameOverSequence() {
    co_await wait(kGameOverTextAt - kBlackFadeAt);
    setActive(gameOverText, true);
    co_await wait(kFirstAdLoadAt - kGameOverTextAt);
    loadInterstitial();
    co_await wait(kMainMenuAt - kFirstAdLoadAt);
    loadInterstitial();
    if (auto* controller = gameController.get())
        if (auto* ads = controller->getComponent<PlayAds>()) ads->toMainMenu();
}

// The factor is a share of the remaining angle, 0.02 s * 2 = 0.04 per frame, so the turn slows as
// it nears the ghost. Body and head go toward the same rotation, each from its own.
void PlayerHealth::faceGhost() {
    if (seeHexmorraFreeze || deadPlayer) return;
    auto* aim = target.get();
    if (!aim) return;
    if (auto wanted = health::lookFromScreenCentre(engine(), *aim)) {
        const float factor = health::frameTime(time()) * speed;
        health::turnToward(object(), *wanted, factor);
        if (auto* head = playerHead.get()) health::turnToward(*head, *wanted, factor);
    }
    seeHexmorra();
}

void PlayerHealth::seeHexmorra() { startRoutine(pullPause()); }

// Gives the player the view back at intervals: with the first pulled frame at 0 s, the freeze goes
// up at 0.5 s and comes down at 2.5 s. faceGhost returns early in between and starts no further
// pauses.
hex::Routine PlayerHealth::pullPause() {
    co_await wait(kPullBeforePause);
    seeHexmorraFreeze = true;
    co_await wait(kPullPause);
    seeHexmorraFreeze = false;
}

void PlayerHealth::setOverlayAlpha(const hex::Ref<hex::Image>& overlay, float level) {
    health::setOverlayAlpha(overlay, level, startingHealth);
}

// A holder that is unset or has no PlayMusic is passed over, so a scene may leave out either
// music.
void PlayerHealth::music(const hex::Ref<hex::SceneObject>& holder, bool up) {
    if (auto* o = holder.get())
        if (auto* scare = o->getComponent<PlayMusic>()) up ? scare->fadeUp() : scare->fadeDown();
}

void PlayerHealth::setActive(const hex::Ref<hex::SceneObject>& o, bool on) {
    if (auto* target = o.get()) target->setActive(on);
}

void PlayerHealth::loadInterstitial() {
    if (auto* ads = engine().system<hex::AdsSystem>()) ads->loadInterstitial();
}

HEX_REGISTER(PlayerHealth, Behaviour)

}  // namespace game
