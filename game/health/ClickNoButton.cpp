/*
 * Undoes the pause once for each touch present in the frame: time, menu, sound, then the controls.
 * The steps set fixed values, so two touches or a held finger leave the same result as one.
 */
#include "game/health/ClickNoButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/atmosphere/StopAllSound.h"

namespace game {

void ClickNoButton::update() {
    for (int n = 0; n < engine().input().touchCount(); ++n) {
        engine().time().timeScale = 1;
        if (auto* menu = quitGameMenu.get()) menu->setActive(false);
        if (auto* holder = audioStop.get())
            if (auto* sounds = holder->getComponent<StopAllSound>()) sounds->startSounds();
        // Each reference is checked on its own, so one left unset does not keep the others hidden.
        for (auto* control : {&optionsButton, &joystick, &joystickRing})
            if (auto* o = control->get()) o->setActive(true);
    }
}

HEX_REGISTER(ClickNoButton, Behaviour)

}  // namespace game
