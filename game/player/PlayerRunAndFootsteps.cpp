/*
 * Picks a gait from the axes and the Shift keys, and plays a random take from it whenever its
 * timer has passed its cadence. The walking and running rows share one code path through member
 * pointers, and both sound through the same audio source. Standing still stops the sound, while
 * leaving the ground only primes the timers and keeps the walking and running flags as they were.
 */
#include "game/player/PlayerRunAndFootsteps.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterMover.h"

namespace game {

namespace {

/// Walking and running: each its takes, its seconds between steps and the timer that counts them.
struct Gait {
    std::vector<hex::Asset<hex::AudioClip>> PlayerRunAndFootsteps::*sounds;
    float PlayerRunAndFootsteps::*cadence;
    float PlayerRunAndFootsteps::*timer;
};
// Row order matters: update takes index 0 for walking and 1 for running.
const Gait kGaits[] = {
    {&PlayerRunAndFootsteps::walkSounds, &PlayerRunAndFootsteps::walkAudioSpeed, &PlayerRunAndFootsteps::walkAudioTimer},
    {&PlayerRunAndFootsteps::runSounds, &PlayerRunAndFootsteps::runAudioSpeed, &PlayerRunAndFootsteps::runAudioTimer},
};

}  // namespace

void PlayerRunAndFootsteps::start() { chCtrl.reset(getComponent<hex::CharacterMover>()); }

void PlayerRunAndFootsteps::playFrom(const std::vector<hex::Asset<hex::AudioClip>>& set) {
    auto* source = getComponent<hex::AudioSource>();
    // An empty set has no valid index to draw, so it must be turned away before the random pick.
    if (!source || set.empty()) return;
    source->stop();
    source->clip = set[static_cast<size_t>(engine().random().range(0, static_cast<int>(set.size())))];
    source->play();
}

void PlayerRunAndFootsteps::update() {
    const hex::Input& input = engine().input();
    auto* mover = chCtrl.get();
    if (!mover || !mover->isGrounded()) {
        // In the air: the first step after landing sounds at once.
        walkAudioTimer = runAudioTimer = 1000;
        return;
    }
    if (input.getAxis("Horizontal") == 0 && input.getAxis("Vertical") == 0) {
        isWalking = isRunning = false;
        if (auto* source = getComponent<hex::AudioSource>()) source->stop();
    } else {
        const bool running = input.getKey("LeftShift") || input.getKey("RightShift");
        const Gait& gait = kGaits[running ? 1 : 0];
        isWalking = !running;
        isRunning = running;
        // Only the gait in use is reset. The other timer keeps growing, so after more than 0.2
        // seconds of walking, a switch to running sounds at once.
        if (this->*gait.timer > this->*gait.cadence) {
            playFrom(this->*gait.sounds);
            this->*gait.timer = 0;
        }
    }
    // Both timers also advance while standing, so a step is soon due again when movement resumes.
    walkAudioTimer += time().deltaTime;
    runAudioTimer += time().deltaTime;
}

HEX_REGISTER(PlayerRunAndFootsteps, Behaviour)

}  // namespace game
