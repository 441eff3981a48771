/*
 * Resets clock and sound when scene 0 loads; for another index it returns first and changes
 * nothing, and without an audio system just the time scale is set.
 */
#include "game/session/LevelLoad.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/Time.h"

namespace game {

void LevelLoad::onSceneLoaded(int buildIndex) {
    if (buildIndex != 0) return;
    engine().time().timeScale = 1;
    if (auto* audio = engine().system<hex::AudioSystem>()) {
        audio->setListenerVolume(1);
        audio->setPaused(false);
    }
}

HEX_REGISTER(LevelLoad, Behaviour)

}  // namespace game
