/*
 * On start, sets the listener volume to 1 and lifts the pause, or does nothing without an audio
 * system.
 */
#include "game/ads/LoadVideos.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"

namespace game {

void LoadVideos::start() {
    if (auto* audio = engine().system<hex::AudioSystem>()) {
        audio->setListenerVolume(1);
        audio->setPaused(false);
    }
}

HEX_REGISTER(LoadVideos, Behaviour)

}  // namespace game
