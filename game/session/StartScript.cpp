/*
 * Restarts a stopped clock and paused audio in whichever scene holds it; unlike LevelLoad it
 * leaves the listener volume alone.
 */
#include "game/session/StartScript.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/Time.h"

namespace game {

void StartScript::start() {
    engine().time().timeScale = 1;
    if (auto* audio = engine().system<hex::AudioSystem>()) audio->setPaused(false);
}

HEX_REGISTER(StartScript, Behaviour)

}  // namespace game
