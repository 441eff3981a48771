/*
 * Plays or stops the audio source on its own object, looked up afresh at each call; an object
 * without a source ignores both.
 */
#include "game/atmosphere/turnOnOffMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Registration.h"

namespace game {

void turnOnOffMusic::musicOn() {
    if (auto* source = getComponent<hex::AudioSource>()) source->play();
}

void turnOnOffMusic::musicOff() {
    if (auto* source = getComponent<hex::AudioSource>()) source->stop();
}

HEX_REGISTER(turnOnOffMusic, Behaviour)

}  // namespace game
