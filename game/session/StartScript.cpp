#include "game/session/StartScript.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/Time.h"
#include "game/support/DisplayBrightness.h"

namespace game {

void StartScript::start() {
    engine().time().timeScale = 1;
    if (auto* audio = engine().system<hex::AudioSystem>()) audio->setPaused(false);
    // The brightness the player chose, in whichever scene the game starts.
    brightness::apply(engine(), brightness::storedPercent(engine()));
}

HEX_REGISTER(StartScript, Behaviour)

}  // namespace game
