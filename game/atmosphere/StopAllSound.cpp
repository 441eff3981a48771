/*
 * Acts on the engine's one audio system, not on a source of its own, so one instance can resume
 * what another paused; without that system both calls do nothing.
 */
#include "game/atmosphere/StopAllSound.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"

namespace game {

void StopAllSound::stopSounds() {
    if (auto* audio = engine().system<hex::AudioSystem>()) audio->setPaused(true);
}

void StopAllSound::startSounds() {
    if (auto* audio = engine().system<hex::AudioSystem>()) audio->setPaused(false);
}

HEX_REGISTER(StopAllSound, Behaviour)

}  // namespace game
