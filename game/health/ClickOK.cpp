/*
 * Polls the touch count each frame; a touch plays the click at this object's position, silences
 * the sounds, raises the fade object and starts mainMenu. That one is a routine, so frames go on
 * during its wait. An unset audioStop or fadeOut is skipped and the rest still runs.
 */
#include "game/health/ClickOK.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "game/atmosphere/StopAllSound.h"

namespace game {

void ClickOK::update() {
    for (int n = 0; n < engine().input().touchCount(); ++n) {
        hex::AudioSource::playClipAtPoint(engine(), KlickLjud, transform().position());
        if (auto* holder = audioStop.get())
            if (auto* sounds = holder->getComponent<StopAllSound>()) sounds->stopSounds();
        if (auto* fade = fadeOut.get()) fade->setActive(true);
        startRoutine(mainMenu());
    }
}

hex::Routine ClickOK::mainMenu() {
    co_await wait(kToMenuAfter);
    // The game's menu scene is "Menu"; there is no other to go to.
    engine().scenes().loadScene("Menu");
}

HEX_REGISTER(ClickOK, Behaviour)

}  // namespace game
