/*
 * Resets the time scale after every scene load, whatever its index, and the listener volume when
 * there is an audio system.
 */
#include "game/ads/PlayVideoAds.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/Time.h"

namespace game {

void PlayVideoAds::onSceneLoaded(int) {
    engine().time().timeScale = 1;
    if (auto* audio = engine().system<hex::AudioSystem>()) audio->setListenerVolume(1);
}

HEX_REGISTER(PlayVideoAds, Behaviour)

}  // namespace game
