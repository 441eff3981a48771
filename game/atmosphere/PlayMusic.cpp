/*
 * Starts the source at once and lets callers nudge its volume up or down.
 */
#include "game/atmosphere/PlayMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Registration.h"

namespace game {

void PlayMusic::start() {
    if (auto* source = getComponent<hex::AudioSource>()) source->play();
}

void PlayMusic::step(float speed) {
    // Scaled by frame time, so the speed holds at any frame rate: a 0.02 s frame of fadeUp() adds
    // 0.4 * 0.02 = 0.008.
    if (auto* source = getComponent<hex::AudioSource>()) source->setVolume(source->volume() + speed * time().deltaTime);
}

void PlayMusic::fadeUp() { step(kUpSpeed); }
void PlayMusic::fadeDown() { step(-kDownSpeed); }

void PlayMusic::stopAudio() {
    if (auto* source = getComponent<hex::AudioSource>()) source->stop();
}

HEX_REGISTER(PlayMusic, Behaviour)

}  // namespace game
