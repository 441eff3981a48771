/*
 * Starts and stops the audio source on this object as sight of the player begins and ends; the
 * source is looked up on each call, and without one no sound is started or stopped.
 */
#include "game/atmosphere/SoundEffectScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Registration.h"

namespace game {

void SoundEffectScript::EnemySeePlayer() {
    fadeMusic = true;
    MusicFading();
    if (auto* panicAudio = getComponent<hex::AudioSource>()) panicAudio->play();
    log("Music play");
}

void SoundEffectScript::EnemyNotSeePlayer() {
    if (auto* panicAudio = getComponent<hex::AudioSource>()) panicAudio->stop();
}

void SoundEffectScript::MusicFading() {}

HEX_REGISTER(SoundEffectScript, Behaviour)

}  // namespace game
